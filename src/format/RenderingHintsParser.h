#pragma once

#include "format/AttributeParser.h"
#include "format/RenderingHintsValue.h"

// Rendering hints (RenderingHintsValue): the words "antiAliasingOff",
// "strokePrecise", "geometricPrecision" and "optimizeSpeed", separated by
// blanks, semicolons, commas, tabs or line breaks; other words are passed
// over.
class RenderingHintsParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;

    static RenderingHintsValue hints(const QString &text);
};
