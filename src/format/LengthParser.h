#pragma once

#include "format/AttributeParser.h"

// A length in pixels (a float): a number with an optional unit, 96 pixels to
// the inch; "em" counts the font size of the parent properties (12 pixels
// per em without one), "%" the current view width or height (a hundredth
// without a view box). The base of LengthXParser and LengthYParser.
class LengthParser : public AttributeParser
{
public:
    enum class Axis { Horizontal, Vertical };

    // A float.
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // The length in pixels; throws FormatException for a text that is no
    // length, a value that is not finite, and "em" without parent
    // properties.
    float length(ReadContext &context, const QString &text) const;
    static float length(ReadContext &context, const QString &text, Axis axis);

protected:
    explicit LengthParser(Axis axis) : m_axis(axis) {}

private:
    Axis m_axis;
};
