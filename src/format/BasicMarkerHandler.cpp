/*
 * Builds an arrowhead from the element's attributes alone. getAttributeParser decides the type
 * each value is stored with, and createResult asks the property map for just those types, so the
 * two have to change together. A missing value falls back to a default, except the shape, without
 * which nothing is made.
 */
#include "format/BasicMarkerHandler.h"

#include "format/ColorValueParser.h"
#include "format/IntegerParser.h"
#include "format/PointParser.h"
#include "format/ReadContext.h"
#include "format/SkipElementHandler.h"
#include "stroke/GenericStroke.h"
#include "util/GeneralPath.h"
#include "xcomponent/Arrowhead.h"

#include <QColor>
#include <QPointF>

namespace {

// getAttributeParser hands out the addresses of these two, so they live as long as the program.
const PointParser POINT_PARSER;
const IntegerParser INTEGER_PARSER;

} // namespace

QString BasicMarkerHandler::getListKey(const QString &) const
{
    return QString();
}

const AttributeParser *BasicMarkerHandler::getAttributeParser(const ReadContext &context, const QString &name) const
{
    // Settled before the base lookup, so these names are plain colours here whatever the table
    // registers for them.
    if (name == FILL_KEY || name == STROKE_KEY)
        return &ColorValueParser::getInstance();
    if (name == ANCHOR_KEY)
        return &POINT_PARSER;
    if (name == FILL_MODE_KEY || name == STROKE_MODE_KEY)
        return &INTEGER_PARSER;
    return ElementHandler::getAttributeParser(context, name);
}

// Left empty, without the base call, so a fill or stroke in the map can only be the marker's own.
void BasicMarkerHandler::inheritFromParent(ReadContext &, PropertyMap &) const
{
}

const TagHandler *BasicMarkerHandler::getChildHandler(const ReadContext &, const QString &) const
{
    return &SkipElementHandler::getInstance();
}

ReadValue BasicMarkerHandler::createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const
{
    std::optional<GeneralPath> shape = properties.get<GeneralPath>(SHAPE_KEY);
    if (!shape)
        return ReadValue();
    // Set before the shape is handed over, so the arrowhead is built from the finished outline.
    if (const std::optional<int> rule = properties.get<int>(FILL_RULE_KEY))
        shape->setWindingRule(*rule);
    const int fillMode = properties.get<int>(FILL_MODE_KEY).value_or(Arrowhead::PAINT_OUTLINE);
    const int strokeMode = properties.get<int>(STROKE_MODE_KEY).value_or(Arrowhead::PAINT_OUTLINE);
    // A default QColor is invalid, which marks the absence of an own colour.
    const QColor fill = properties.get<QColor>(FILL_KEY).value_or(QColor());
    const QColor stroke = properties.get<QColor>(STROKE_KEY).value_or(QColor());
    const GenericStrokePtr lineStyle = properties.stroke(LINE_STYLE_KEY);
    // The last argument is true exactly when there is no own line style.
    auto arrowhead = std::make_shared<Arrowhead>(*shape, properties.get<QPointF>(ANCHOR_KEY), fillMode, fill,
                                                 strokeMode, stroke, lineStyle, !lineStyle);
    const QString id = properties.text(ID_KEY);
    if (!id.isEmpty())
        arrowhead->setId(id);
    // The move leaves arrowhead empty, so the id has to be set on it before this line.
    const ReadValue result = ReadValue::of(ArrowheadPtr(std::move(arrowhead)));
    if (!id.isEmpty())
        context.insert(id, result);
    return result;
}
