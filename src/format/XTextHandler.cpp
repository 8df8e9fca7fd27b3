/*
 * Turns the properties collected for an element into a text object. inheritFromParent puts the
 * element of the "Text" generator under the current-object key; createResult then has the common
 * attributes applied, takes the key out again, and adds the text properties and the content.
 * Values that are present but of the wrong kind end the read with a DocumentReadException, while
 * absent ones mostly leave the object's own settings alone.
 */
#include "format/XTextHandler.h"

#include "format/DocumentReadException.h"
#include "format/FontSizeValue.h"
#include "format/ReadContext.h"
#include "xcomponent/XGenerator.h"
#include "util/MathUtil.h"
#include "util/NumberParser.h"
#include "util/TextFont.h"
#include "xcomponent/TextPathRecord.h"
#include "xcomponent/XText.h"

#include <QRect>

namespace {

const QString TEXT_CONTENT = QStringLiteral("text-content");
const QString FONT_FAMILY = QStringLiteral("font-family");
const QString FONT_STYLE = QStringLiteral("font-style");
const QString FONT_WEIGHT = QStringLiteral("font-weight");
const QString FONT_SIZE = QStringLiteral("font-size");
const QString GLYPH_ORIENT = QStringLiteral("glyph-orient");
const QString TEXT_FLOW_PATH = QStringLiteral("text-flow-path");
const QString WRAP_WIDTH = QStringLiteral("wrap-width");
const QString WORD_WRAP = QStringLiteral("word-wrap");
const QString TEXT_ALIGN = QStringLiteral("text-align");
const QString LINE_SPACING = QStringLiteral("line-spacing");
const QString TEXT_FLOW_REGION = QStringLiteral("text-flow-region");
const QString SYNTAX = QStringLiteral("syntax");

// A number attribute, parsed by the table or kept as text.
std::optional<float> number(const PropertyMap &properties, const QString &key)
{
    // An absent attribute gives no value, so the caller skips its setter; one that is present but
    // fails all three attempts throws.
    if (!properties.contains(key))
        return std::nullopt;
    if (const std::optional<float> value = properties.get<float>(key))
        return value;
    if (const std::optional<double> value = properties.get<double>(key))
        return float(*value);
    if (const std::optional<float> value = NumberParser::parseFiniteFloat(properties.text(key)))
        return value;
    throw DocumentReadException(QStringLiteral("The value of \"%1\" is not a number.").arg(key));
}

int styleNumber(const PropertyMap &properties, const QString &key)
{
    // Zero for a missing value adds no bits when style and weight are combined.
    return properties.get<int>(key).value_or(0);
}

} // namespace

void XTextHandler::inheritFromParent(ReadContext &context, PropertyMap &properties) const
{
    XObjectHandler::inheritFromParent(context, properties);
    // Done after the base class, so this element replaces whatever that call left under the key.
    // Without a generator the key stays as it was.
    if (XComponentPtr element = XGenerator::findGenerator(QStringLiteral("Text")))
        properties.insert(ReadContext::CURRENT_OBJECT_KEY, element);
}

void XTextHandler::applyTextProperties(XText &text, const PropertyMap &properties)
{
    QString family = QStringLiteral("Arial");
    if (const QString given = properties.text(FONT_FAMILY); !given.isEmpty())
        family = given;
    // Both attributes use the same bits, 1 for bold and 2 for italic, so either may carry either
    // flag: a weight of 1 and a style of 2 give 3, bold and italic.
    const int style = styleNumber(properties, FONT_STYLE) | styleNumber(properties, FONT_WEIGHT);
    const FontSizeValue size = properties.get<FontSizeValue>(FONT_SIZE)
                                   .value_or(FontSizeValue{12.0f, FontSizeValue::Unit::Pixel});
    // The font is first made with a whole size. A size of 10.5 differs from that, so withSize puts
    // the exact one back; 12 needs no second step.
    TextFont font(family, (style & 1) != 0, (style & 2) != 0, float(MathUtil::toInt(size.size)));
    if (font.size() != size.size)
        font = font.withSize(size.size);
    // The flag is true for every unit but points, and so also for the default of 12 pixels.
    text.setFont(size.unit != FontSizeValue::Unit::Point, font);

    // "vertical" means the same as "rlVertical"; other values leave the orientation untouched.
    const QString orient = properties.text(GLYPH_ORIENT);
    if (orient == u"lrVertical") {
        text.setVertical(true);
        text.setLeftToRightColumns(true);
    } else if (orient == u"rlVertical" || orient == u"vertical") {
        text.setVertical(true);
        text.setLeftToRightColumns(false);
    }
    // A null value is passed over like an absent one; a value of another type throws.
    if (properties.contains(TEXT_FLOW_PATH)) {
        const ReadValue value = properties.value(TEXT_FLOW_PATH);
        if (const TextPathRecordPtr *path = value.get<TextPathRecordPtr>())
            text.setTextPath(*path);
        else if (!value.isNull())
            throw DocumentReadException(QStringLiteral("\"text-flow-path\" holds no text path."));
    }
    if (const std::optional<float> width = number(properties, WRAP_WIDTH))
        text.setWrapWidth(*width);
    // Set in either case, unlike the wrap width above: anything but "true" turns wrapping off.
    text.setWordWrap(properties.text(WORD_WRAP) == u"true");
    const QString align = properties.text(TEXT_ALIGN);
    if (align == u"center")
        text.setAlignment(1);
    else if (align == u"right")
        text.setAlignment(2);
    if (const std::optional<float> spacing = number(properties, LINE_SPACING))
        text.setLineSpacing(*spacing);
    if (properties.contains(TEXT_FLOW_REGION)) {
        const ReadValue value = properties.value(TEXT_FLOW_REGION);
        if (const QList<QRect> *regions = value.get<QList<QRect>>())
            text.setFlowRegions(*regions);
        else if (!value.isNull())
            throw DocumentReadException(QStringLiteral("\"text-flow-region\" holds no regions."));
    }
    // The presence of the attribute decides; its value is not looked at.
    if (properties.contains(SYNTAX))
        text.setSyntax(true);
}

ReadValue XTextHandler::createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    Q_UNUSED(parser);
    const XComponentPtr element = applyCommonAttributes(context, properties);
    properties.remove(ReadContext::CURRENT_OBJECT_KEY);
    const QString content = properties.text(TEXT_CONTENT);
    // Tested before the text properties are applied, so an element without text is dropped without
    // its numbers being parsed or able to throw.
    if (content.isEmpty())
        return ReadValue();
    // The cast also gives null for a null element, which covers a missing generator.
    const auto text = std::dynamic_pointer_cast<XText>(element);
    if (!text)
        return ReadValue();
    applyTextProperties(*text, properties);
    // The XML reader has undone the file's escapes already: the text stands
    // as it is.
    text->setText(content);
    return element;
}
