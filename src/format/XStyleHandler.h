#pragma once

#include "format/TagHandler.h"

// The "xstyle" element: a named style of the older documents. Its content is
// passed over and it gives nothing.
class XStyleHandler : public TagHandler
{
public:
    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;
};
