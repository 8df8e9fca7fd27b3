#pragma once

#include "format/LengthParser.h"

// A position attribute of SVG text ("x", "y", "dx", "dy"): a list of lengths
// separated by blanks or commas, one per character. Its value is the first
// length in pixels (a float), which places the text or span; the later
// ones, which would place each character of its own, are not taken.
class SvgTextPositionParser : public AttributeParser
{
public:
    // The parser of name, or null when name is no position attribute.
    static const AttributeParser *forName(const QString &name);

    ReadValue parse(ReadContext &context, const QString &text) const override;

    // The lengths of the list, in pixels; throws FormatException for an
    // empty list or an item that is no length.
    QList<float> lengths(ReadContext &context, const QString &text) const;

private:
    explicit SvgTextPositionParser(LengthParser::Axis axis) : m_axis(axis) {}

    LengthParser::Axis m_axis;
};
