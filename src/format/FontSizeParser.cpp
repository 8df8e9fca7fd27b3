/*
 * Converts a length text to a FontSizeValue by splitting off the unit and scaling the number into
 * points or pixels. Sizes in em and percent take their base from the context, namely the parent's
 * properties or the current view box. The result is narrowed to float last.
 */
#include "format/FontSizeParser.h"

#include "format/LengthUnit.h"
#include "format/ReadContext.h"
#include "format/ValueNumbers.h"
#include "format/ViewBox.h"

namespace {

const QString FONT_SIZE_KEY = QStringLiteral("font-size");

} // namespace

ReadValue FontSizeParser::parse(ReadContext &context, const QString &text) const
{
    return ReadValue::of(fontSize(context, text));
}

FontSizeValue FontSizeParser::fontSize(ReadContext &context, const QString &text)
{
    using Unit = LengthUnit::Unit;
    using FontUnit = FontSizeValue::Unit;
    const LengthUnit::Split split = LengthUnit::split(text);
    const double number = ValueNumbers::toDouble(split.number);
    double size = number;
    FontUnit unit = FontUnit::Pixel;
    switch (split.unit) {
    case Unit::Inch:
        // An inch has 72 points, so 0.5in gives 36 pt.
        size = number * 72.0;
        unit = FontUnit::Point;
        break;
    case Unit::Centimetre:
    case Unit::Millimetre:
        size = number * LengthUnit::pixelsPer(split.unit);
        break;
    case Unit::Pica:
        size = number * 12.0;
        unit = FontUnit::Point;
        break;
    case Unit::Point:
        unit = FontUnit::Point;
        break;
    case Unit::Em: {
        const PropertyMapPtr parent = context.parentProperties();
        const std::optional<FontSizeValue> parentSize =
            parent ? parent->get<FontSizeValue>(FONT_SIZE_KEY) : std::nullopt;
        if (parentSize) {
            // 1.5em under a parent of 10 px gives 15 px.
            size = number * parentSize->size;
            unit = parentSize->unit;
        } else {
            size = number * LengthUnit::DEFAULT_FONT_SIZE;
            unit = FontUnit::Point;
        }
        break;
    }
    case Unit::Percent:
        // Percent refers to the view box width, not to the parent's font size: 5% of a width of
        // 200 gives 10 px. Without a box it is a bare fraction, 0.05.
        if (const std::optional<QRectF> box = ViewBox::current(context))
            size = number * box->width() / 100.0;
        else
            size = number / 100.0;
        break;
    case Unit::Pixel:
    case Unit::None:
        break;
    }
    return FontSizeValue{ValueNumbers::narrow(size, text), unit};
}
