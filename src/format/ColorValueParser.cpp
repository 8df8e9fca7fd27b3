/*
 * Reads a colour through the read's context for a url reference and through ColorSyntax for every
 * other form. parse only wraps color, which can also be called directly for a bare QColor.
 */
#include "format/ColorValueParser.h"

#include "format/ReadContext.h"
#include "paint/ColorPaintAgent.h"
#include "util/ColorSyntax.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"

const ColorValueParser &ColorValueParser::getInstance()
{
    static const ColorValueParser instance;
    return instance;
}

ReadValue ColorValueParser::parse(ReadContext &context, const QString &text) const
{
    if (const std::optional<QColor> value = color(context, text))
        return ReadValue::of(*value);
    return ReadValue();
}

std::optional<QColor> ColorValueParser::color(const ReadContext &context, const QString &text)
{
    if (text.isNull())
        return std::nullopt;
    const QString trimmed = NumberParser::trim(text).toString();
    if (trimmed.startsWith(QLatin1String("url"))) {
        const QString id = referenceId(trimmed);
        // An unknown id gives no colour without an exception; only an id the read holds can reach
        // the throw below.
        if (!context.contains(id))
            return std::nullopt;
        const PaintAgentPtr paint = context.paint(id);
        const auto solid = std::dynamic_pointer_cast<ColorPaintAgent>(paint);
        // The cast alone would also accept a class derived from ColorPaintAgent, so the kind has
        // to match too. A null paint ends here as well.
        if (!solid || solid->getKind() != ColorPaintAgent::kind())
            throw FormatException(QStringLiteral("\"%1\" does not name a solid colour").arg(id));
        if (!solid->getColor().isValid())
            return std::nullopt;
        return solid->getColor();
    }
    return ColorSyntax::color(trimmed);
}

std::optional<QColor> ColorValueParser::rgbColor(const QString &text)
{
    return ColorSyntax::rgbColor(text);
}

std::optional<QColor> ColorValueParser::hexColor(const QString &text)
{
    return ColorSyntax::hexColor(text);
}

std::optional<QColor> ColorValueParser::namedColor(const QString &text)
{
    return ColorSyntax::namedColor(text);
}

QString ColorValueParser::referenceId(const QString &text)
{
    if (text.size() < 6)
        return QString();
    // Cut by position, without looking at the characters dropped: "url(#red)" has 9, so 3 are
    // taken from index 5, giving "red".
    return text.mid(5, text.size() - 6);
}
