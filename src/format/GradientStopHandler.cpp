/*
 * Reads one gradient stop into a small property map. The attributes pass through readValue in
 * document order, with style declarations merged where the style attribute stands, so a later
 * value replaces or removes an earlier one. createResult then folds the opacity into the colour's
 * alpha and hands on colour and offset only. The handler has no state of its own, which lets one
 * shared instance serve every gradient.
 */
#include "format/GradientStopHandler.h"

#include "format/ColorValueParser.h"
#include "format/FractionParser.h"
#include "format/PropertyMap.h"
#include "format/ReadContext.h"
#include "format/SkipElementHandler.h"
#include "format/StyleDeclarationParser.h"
#include "format/ValueNumbers.h"
#include "format/XmlPullParser.h"
#include "util/FormatException.h"
#include "util/MathUtil.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

const QString STYLE_KEY = QStringLiteral("style");

// A number the attribute table may have parsed already.
std::optional<double> parsedNumber(const ReadValue &value)
{
    // Float and double are both accepted and widened to double; other kinds, text included, give
    // nothing.
    if (const float *number = value.get<float>())
        return double(*number);
    if (const double *number = value.get<double>())
        return *number;
    return std::nullopt;
}

double checkedFinite(double value)
{
    // A value that was parsed elsewhere may still be NaN or infinite, and std::clamp would let NaN
    // through to the alpha and the fractions.
    if (!std::isfinite(value))
        throw FormatException(QStringLiteral("the value is not a finite number"));
    return value;
}

} // namespace

const GradientStopHandler &GradientStopHandler::getInstance()
{
    static const GradientStopHandler instance;
    return instance;
}

QString GradientStopHandler::getListKey(const QString &) const
{
    return QString();
}

void GradientStopHandler::inheritFromParent(ReadContext &, PropertyMap &) const {}

void GradientStopHandler::readAttributes(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    // The try block encloses the whole loop, so the first unreadable value also ends the reading
    // of the attributes after it.
    try {
        for (int i = 0; i < parser.getAttributeCount(); ++i) {
            const QString name = parser.getAttributeName(i);
            const QString text = parser.getAttributeValue(i);
            // An empty attribute is passed over and so does not clear an earlier value.
            if (text.isEmpty())
                continue;
            if (name == STYLE_KEY) {
                const PropertyMapPtr declarations = StyleDeclarationParser::getInstance().parse(context, text).map();
                if (!declarations)
                    continue;
                for (auto it = declarations->entries().cbegin(); it != declarations->entries().cend(); ++it)
                    readValue(context, properties, it.key(), it.value());
            } else {
                readValue(context, properties, name, text);
            }
        }
    } catch (const FormatException &failure) {
        context.warn(QStringLiteral("Something is not right at line #%1. Message: %2...%3")
                         .arg(parser.getLineNumber())
                         .arg(parser.getName(), failure.message()));
    }
}

void GradientStopHandler::readValue(ReadContext &context, PropertyMap &stop, const QString &name,
                                    const ReadValue &value)
{
    // The value may be raw attribute text or something the style parser has converted already, so
    // both forms are handled. Names other than the three keys are ignored, and a value of an
    // unusable kind removes what was stored before.
    if (name == COLOR_KEY) {
        std::optional<QColor> color;
        if (const QColor *parsed = value.get<QColor>())
            color = *parsed;
        else if (value.isText())
            color = ColorValueParser::color(context, value.text());
        if (color)
            stop.insert(COLOR_KEY, ReadValue::of(*color));
        else
            stop.remove(COLOR_KEY);
    } else if (name == OFFSET_KEY || name == OPACITY_KEY) {
        // Offset text may be a percentage, "25%" giving 0.25, while opacity text has to be a plain
        // number.
        std::optional<double> number = parsedNumber(value);
        if (number)
            number = checkedFinite(*number);
        else if (value.isText())
            number = name == OFFSET_KEY ? FractionParser::fraction(value.text()) : ValueNumbers::toDouble(value.text());
        if (number)
            stop.insert(name, ReadValue::of(*number));
        else
            stop.remove(name);
    }
}

void GradientStopHandler::readChildren(ReadContext &context, XmlPullParser &parser, PropertyMap &) const
{
    SkipElementHandler::getInstance().handle(context, parser);
}

ReadValue GradientStopHandler::createResult(ReadContext &, XmlPullParser &, PropertyMap &properties) const
{
    QColor color = properties.get<QColor>(COLOR_KEY).value_or(QColor(Qt::black));
    // The opacity replaces the colour's own alpha and is not multiplied with it: 0.5 gives 127
    // whatever the alpha was.
    if (const std::optional<double> opacity = properties.get<double>(OPACITY_KEY))
        color.setAlpha(MathUtil::toInt(std::clamp(*opacity, 0.0, 1.0) * 255.0));
    const PropertyMapPtr stop = PropertyMap::create(4);
    stop->insert(COLOR_KEY, ReadValue::of(color));
    // The entry is left out when no offset was given, because GradientStopList spreads exactly
    // those stops.
    if (const std::optional<double> offset = properties.get<double>(OFFSET_KEY))
        stop->insert(OFFSET_KEY, ReadValue::of(*offset));
    return stop;
}
