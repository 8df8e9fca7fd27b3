#pragma once

#include "format/TagHandler.h"

// Passes over an element with all its content and answers nothing: the
// handler for an element whose name has no handler where it stands.
class SkipElementHandler : public TagHandler
{
public:
    static const SkipElementHandler &getInstance();

    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;
};
