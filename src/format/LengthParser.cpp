/*
 * Turns a length text into pixels: the unit is split off, the rest is read as a double and scaled
 * by what the unit refers to. The member overloads just supply the axis fixed at construction; the
 * static one does the work and needs no parser object. Relative units are resolved against the
 * read context, so one text can give different results at different places.
 */
#include "format/LengthParser.h"

#include "format/FontSizeValue.h"
#include "format/LengthUnit.h"
#include "format/ReadContext.h"
#include "format/ValueNumbers.h"
#include "format/ViewBox.h"
#include "util/FormatException.h"

namespace {

const QString FONT_SIZE_KEY = QStringLiteral("font-size");

} // namespace

ReadValue LengthParser::parse(ReadContext &context, const QString &text) const
{
    return ReadValue::of(length(context, text));
}

float LengthParser::length(ReadContext &context, const QString &text) const
{
    return length(context, text, m_axis);
}

float LengthParser::length(ReadContext &context, const QString &text, Axis axis)
{
    const LengthUnit::Split split = LengthUnit::split(text);
    const double number = ValueNumbers::toDouble(split.number);
    double pixels = 0.0;
    switch (split.unit) {
    case LengthUnit::Unit::Em: {
        const PropertyMapPtr parent = context.parentProperties();
        if (!parent)
            throw FormatException(QStringLiteral("\"%1\" has no font size to refer to").arg(text));
        const std::optional<FontSizeValue> fontSize = parent->get<FontSizeValue>(FONT_SIZE_KEY);
        pixels = number * (fontSize ? double(fontSize->toPixels()) : LengthUnit::DEFAULT_FONT_SIZE);
        break;
    }
    case LengthUnit::Unit::Percent:
        // With a box 200 wide, "50%" on the horizontal axis gives 100; without a box it gives 0.5.
        if (const std::optional<QRectF> box = ViewBox::current(context))
            pixels = number * (axis == Axis::Horizontal ? box->width() : box->height()) / 100.0;
        else
            pixels = number / 100.0;
        break;
    default:
        pixels = number * LengthUnit::pixelsPer(split.unit);
        break;
    }
    // The sum is done in double and narrowed once.
    return ValueNumbers::narrow(pixels, text);
}
