#pragma once

#include "format/TagHandler.h"

// The "text-content" element: its result is the text inside it, as the XML
// reader gives it (escapes undone once).
class TextContentHandler : public TagHandler
{
public:
    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;
};
