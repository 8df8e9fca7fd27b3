#pragma once

#include "format/GroupHandler.h"

// SVG "symbol": a group with a view box of its own. Its transform and then
// the fitting of its view box into its "width" and "height" go to its
// leaves; the group is entered in the read's context under its id, for
// references, and is not drawn where it stands (the result is nothing).
class SymbolHandler : public GroupHandler
{
public:
    void readAttributes(ReadContext &context, XmlPullParser &parser,
                        PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;
};
