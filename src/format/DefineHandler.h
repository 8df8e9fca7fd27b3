#pragma once

#include "format/ContainerHandler.h"

// "define" and "defs": the children are read (and enter themselves in the
// read's context under their ids); nothing is drawn, the result is
// nothing. A definition block inside one of the same name is read too.
class DefineHandler : public ContainerHandler
{
public:
    const TagHandler *getSameNameChildHandler() const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;
};
