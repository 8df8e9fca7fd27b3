#pragma once

#include "format/TagHandler.h"

// The handler of the "style" element: all text of the element (text and
// character data) up to its end tag is read as a CSS style sheet. Answers
// nothing.
class StyleElementHandler : public TagHandler
{
public:
    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;
};
