/*
 * Converts a span of SVG text into a run of inline style markup together with its plain
 * characters. Attributes are parsed first, collect then gathers the content, and createResult puts
 * the items from styleItems in front of the joined pieces. Nested spans arrive as finished pieces,
 * so runs nest from the inside out. Absolute positions become offsets from the parent position
 * held in the read's context.
 */
#include "format/SvgTspanHandler.h"

#include "format/ColorText.h"
#include "format/FontSizeValue.h"
#include "format/FontStyleParser.h"
#include "format/ReadContext.h"
#include "format/SvgLinkHandler.h"
#include "format/SvgTextPiece.h"
#include "format/SvgTextPositionParser.h"
#include "format/SvgTextRuns.h"
#include "paint/ColorPaintAgent.h"
#include "util/NumberParser.h"
#include "util/NumberText.h"

namespace {

const QString TSPAN = QStringLiteral("tspan");
const QString LINK = QStringLiteral("a");

// A property already parsed to a float is used directly; otherwise its text is parsed. No finite
// number means no value, and the caller then writes no item.
std::optional<float> number(const PropertyMap &properties, const QString &key)
{
    if (const std::optional<float> value = properties.get<float>(key))
        return value;
    return NumberParser::parseFiniteFloat(properties.text(key));
}

// A key missing from the context, or holding something other than a float, counts as 0.
float contextNumber(const ReadContext &context, const QString &key)
{
    const ReadValue value = context.value(key);
    const float *stored = value.get<float>();
    return stored ? *stored : 0.0f;
}

// "none", or a colour's written form; nothing for another paint.
std::optional<QString> paintText(const PropertyMap &properties, const QString &key)
{
    const ReadValue value = properties.value(key);
    // styleItems asks only about properties that are present, so a null value here stands for an
    // explicit absence of paint and not for a missing attribute.
    if (value.isNull())
        return QStringLiteral("none");
    // Only a plain colour has a written form here; with another paint the item is left out.
    if (const auto color = std::dynamic_pointer_cast<ColorPaintAgent>(value.paint()))
        return ColorText::format(color->getColor());
    return std::nullopt;
}

// The first family of a font-family list, without quotes.
QString firstFamily(const QString &list)
{
    // "'Open Sans', serif" gives "Open Sans". The size test keeps a lone quote from counting as
    // both the opening and the closing one.
    QString family = list.section(u',', 0, 0).trimmed();
    if (family.size() >= 2 && (family.front() == u'"' || family.front() == u'\'') && family.back() == family.front())
        family = family.mid(1, family.size() - 2);
    return family;
}

} // namespace

const SvgTspanHandler &SvgTspanHandler::getInstance()
{
    static const SvgTspanHandler instance;
    return instance;
}

QString SvgTspanHandler::getListKey(const QString &childName) const
{
    // Spans and links share the key of the text pieces, which keeps all of them in document order
    // in a single list.
    return childName == TSPAN || childName == LINK ? SvgTextRuns::LIST_KEY : QString();
}

void SvgTspanHandler::readChildren(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    SvgTextRuns::collect(context, parser, properties, *this);
}

const TagHandler *SvgTspanHandler::getChildHandler(const ReadContext &context, const QString &childName) const
{
    Q_UNUSED(context);
    if (childName == TSPAN)
        return &SvgTspanHandler::getInstance();
    if (childName == LINK)
        return &SvgLinkHandler::getInstance();
    return nullptr;
}

const TagHandler *SvgTspanHandler::getSameNameChildHandler() const
{
    // Reached for a tspan directly inside a tspan, since collect compares names before it calls
    // getChildHandler.
    return this;
}

// Builds the items in a fixed order: font, size, weight, style, position, shift, paint,
// decoration. An absent property adds nothing, so an empty result tells createResult that no
// braces are needed.
QString SvgTspanHandler::styleItems(ReadContext &context, const PropertyMap &properties)
{
    QString items;
    if (properties.contains(QStringLiteral("font-family")))
        items += QStringLiteral("font=") + firstFamily(properties.text(QStringLiteral("font-family"))) + u';';
    if (const std::optional<FontSizeValue> size = properties.get<FontSizeValue>(QStringLiteral("font-size")))
        items += QStringLiteral("size=") + NumberText::toString(size->toPixels()) + u';';
    // The value is a set of style bits. A present attribute without the bit is written as an
    // explicit "false" item, which differs from writing no item at all; font-style below works the
    // same way.
    if (const std::optional<int> weight = properties.get<int>(QStringLiteral("font-weight")))
        items += (*weight & FontStyleParser::BOLD) ? QStringLiteral("bold;") : QStringLiteral("bold=false;");
    if (const std::optional<int> style = properties.get<int>(QStringLiteral("font-style")))
        items += (*style & FontStyleParser::ITALIC) ? QStringLiteral("italic;") : QStringLiteral("italic=false;");
    // x and y are absolute in the source but written relative to the parent: a span at x 25 under
    // a parent at 10 gives "x=15;". dx and dy are shifts already and are written unchanged.
    const struct {
        const char *name;
        const QString parentKey;
    } positions[] = {{"x", SvgTextRuns::PARENT_X_KEY}, {"y", SvgTextRuns::PARENT_Y_KEY}};
    for (const auto &position : positions) {
        const QString key = QString::fromLatin1(position.name);
        if (const std::optional<float> value = number(properties, key))
            items += key + u'=' + NumberText::toString(*value - contextNumber(context, position.parentKey)) + u';';
    }
    for (const char *shift : {"dx", "dy"}) {
        const QString key = QString::fromLatin1(shift);
        if (const std::optional<float> value = number(properties, key))
            items += key + u'=' + NumberText::toString(*value) + u';';
    }
    for (const char *paint : {"fill", "stroke"}) {
        const QString key = QString::fromLatin1(paint);
        // Tells a missing attribute from one whose paint is null, as both would read as null in
        // paintText and give "none".
        if (!properties.contains(key))
            continue;
        if (const std::optional<QString> text = paintText(properties, key))
            items += key + u'=' + *text + u';';
    }
    const QString decoration = properties.text(QStringLiteral("text-decoration"));
    QString word;
    // The loop runs one step past the end, where a made-up blank closes the last word: "underline
    // line-through" gives "ul;cl;". Unrecognised words, "none" among them, add nothing.
    for (qsizetype i = 0; i <= decoration.size(); ++i) {
        const QChar c = i < decoration.size() ? decoration.at(i) : QChar(u' ');
        if (c != u' ' && c != u',' && c != u';' && c != u'\r' && c != u'\t' && c != u'\n') {
            word.append(c);
            continue;
        }
        if (word == u"underline")
            items += QStringLiteral("ul;");
        else if (word == u"line-through")
            items += QStringLiteral("cl;");
        else if (word == u"overline")
            items += QStringLiteral("ol;");
        word.clear();
    }
    return items;
}

ReadValue SvgTspanHandler::createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    Q_UNUSED(parser);
    const QString items = styleItems(context, properties);
    SvgTextPiece run;
    for (const SvgTextPiece &piece : SvgTextRuns::pieces(properties)) {
        run.markup += piece.markup;
        run.plain += piece.plain;
    }
    // Items "bold;" around "Hi" give "{$bold;$Hi}". The pieces were escaped when collected, so
    // escaping again here would spoil the braces of nested runs. The plain text gets no wrapping.
    if (!items.isEmpty())
        run.markup = QStringLiteral("{$") + items + u'$' + run.markup + u'}';
    return ReadValue::of(run);
}

const AttributeParser *SvgTspanHandler::getAttributeParser(const ReadContext &context, const QString &name) const
{
    // Position names come first so that their lists are accepted; other names go to the base
    // class.
    if (const AttributeParser *position = SvgTextPositionParser::forName(name))
        return position;
    return ElementHandler::getAttributeParser(context, name);
}
