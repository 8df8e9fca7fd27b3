#pragma once

#include "format/TagHandler.h"

// "tooltip", "desc", "text-content": the result is the element's text (all
// text inside it, also that of nested elements).
class TextContentHandler : public TagHandler
{
public:
    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;
};
