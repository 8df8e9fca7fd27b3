#pragma once

#include "format/TagHandler.h"

// The reader's handler for every filter primitive element: finds the form
// (FilterFactoryXml) under the element's name and answers the primitive its
// readXml reads (as a FilterParamPtr), which the enclosing filter collects.
// An element no form reads is skipped with a warning. One shared,
// stateless instance.
class Jqv2FilterParser : public TagHandler
{
public:
    static const std::shared_ptr<const Jqv2FilterParser> &instance();

    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;
};
