/*
 * Builds an XShape from the attributes collected for one element. A basic shape is first turned
 * into an outline stored in the properties, where OutlineBuilder finds it just as it finds a
 * path's own, so all kinds share the steps after that. The kind selects the outline, and the
 * dialect selects the corner rules and whether SVG defaults apply. Those defaults are set before
 * the common attributes, so that attributes given on the element have the last word.
 */
#include "format/PathHandler.h"

#include "format/ArcTypeText.h"
#include "format/OutlineBuilder.h"
#include "format/PointsParser.h"
#include "format/ReadContext.h"
#include "format/RenderingHintsValue.h"
#include "format/XmlPullParser.h"
#include "paint/PaintAgentFactory.h"
#include "util/NumberParser.h"
#include "xcomponent/ArrowStyle.h"
#include "xcomponent/XShape.h"

#include <QColor>

#include <algorithm>

namespace {

const QString POINTS = QStringLiteral("points");
const QString ELEMENT_TYPE = QStringLiteral("element-type");
const QString SHAPE_RENDERING = QStringLiteral("shape-rendering");

float length(const PropertyMap &properties, const char *name)
{
    return properties.get<float>(QString::fromLatin1(name)).value_or(0.0f);
}

// Tells a missing length from a real 0, which length cannot. It matters for radii: rx 0 with ry 5
// gives square corners, while ry 5 alone gives rx 5 as well.
bool hasLength(const PropertyMap &properties, const char *name)
{
    return properties.get<float>(QString::fromLatin1(name)).has_value();
}

// SVG's corner radii: a missing or negative one takes the other's value,
// and each is at most half the rectangle's size.
ShapeOrigin svgRectangle(const PropertyMap &properties)
{
    const float x = length(properties, "x"), y = length(properties, "y");
    const float width = length(properties, "width"), height = length(properties, "height");
    const bool hasRx = hasLength(properties, "rx") && length(properties, "rx") >= 0.0f;
    const bool hasRy = hasLength(properties, "ry") && length(properties, "ry") >= 0.0f;
    float rx = hasRx ? length(properties, "rx") : 0.0f;
    float ry = hasRy ? length(properties, "ry") : 0.0f;
    if (hasRx && !hasRy)
        ry = rx;
    else if (hasRy && !hasRx)
        rx = ry;
    // The limit comes after the copying, so a copied radius is held to its own side. In a
    // rectangle of 100 by 20 with only rx 30, ry becomes 30 and is then cut to 10, while rx stays
    // 30.
    rx = std::min(rx, width / 2.0f);
    ry = std::min(ry, height / 2.0f);
    if (rx > 0.0f && ry > 0.0f)
        return ShapeOrigin::roundRectangle(x, y, width, height, rx, ry);
    return ShapeOrigin::rectangle(x, y, width, height);
}

// Passes the radii on as they stand, neither copied to each other nor limited here. One above 0 is
// enough for a round rectangle, so rx 5 alone goes in with ry 0.
ShapeOrigin zdqRectangle(const PropertyMap &properties)
{
    const float x = length(properties, "x"), y = length(properties, "y");
    const float width = length(properties, "width"), height = length(properties, "height");
    const float rx = length(properties, "rx"), ry = length(properties, "ry");
    if (rx > 0.0f || ry > 0.0f)
        return ShapeOrigin::roundRectangle(x, y, width, height, rx, ry);
    return ShapeOrigin::rectangle(x, y, width, height);
}

} // namespace

const QList<PathHandler::Entry> &PathHandler::entries()
{
    // A kind can stand here twice: "xrect" and "rect" are both Rect, and only the dialect
    // separates their corner rules and defaults. Arc has no SVG entry.
    static const QList<Entry> all = {
        {QStringLiteral("xshape"), Kind::Path, Dialect::Zdq},
        {QStringLiteral("xrect"), Kind::Rect, Dialect::Zdq},
        {QStringLiteral("xcircle"), Kind::Circle, Dialect::Zdq},
        {QStringLiteral("xellipse"), Kind::Ellipse, Dialect::Zdq},
        {QStringLiteral("xarc"), Kind::Arc, Dialect::Zdq},
        {QStringLiteral("xline"), Kind::Line, Dialect::Zdq},
        {QStringLiteral("xpolyline"), Kind::Polyline, Dialect::Zdq},
        {QStringLiteral("xpolygon"), Kind::Polygon, Dialect::Zdq},
        {QStringLiteral("path"), Kind::Path, Dialect::Svg},
        {QStringLiteral("rect"), Kind::Rect, Dialect::Svg},
        {QStringLiteral("circle"), Kind::Circle, Dialect::Svg},
        {QStringLiteral("ellipse"), Kind::Ellipse, Dialect::Svg},
        {QStringLiteral("line"), Kind::Line, Dialect::Svg},
        {QStringLiteral("polyline"), Kind::Polyline, Dialect::Svg},
        {QStringLiteral("polygon"), Kind::Polygon, Dialect::Svg},
    };
    return all;
}

ReadValue PathHandler::createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    if (standsForPage(properties))
        return ReadValue();
    // Has to come before the build, which reads the outline from the properties. A path brings its
    // outline as an attribute.
    if (m_kind != Kind::Path)
        putBasicOutline(context, parser, properties);
    const std::optional<OutlineBuilder::Outline> outline = OutlineBuilder::build(properties);
    if (!outline)
        return ReadValue();
    auto shape = std::make_shared<XShape>();
    shape->setShape(outline->path, outline->origin);
    if (m_dialect == Dialect::Svg)
        applySvgDefaults(*shape, properties);
    // Values in the list that are no ArrowStyle are passed over. When none remains, the shape
    // keeps the arrow styles it was made with.
    if (const ValueListPtr markers = properties.list(APPEND_MARKER_LIST_KEY)) {
        QList<ArrowStyle> styles;
        for (const ReadValue &marker : *markers) {
            if (const ArrowStyle *style = marker.get<ArrowStyle>())
                styles.append(*style);
        }
        if (!styles.isEmpty())
            shape->setArrowStyles(styles);
    }
    // The shape is in the map under this key only while the common attributes are applied. It is
    // taken out afterwards, so that the properties no longer refer to it.
    properties.insert(ReadContext::CURRENT_OBJECT_KEY, XComponentPtr(shape));
    applyCommonAttributes(context, properties);
    properties.remove(ReadContext::CURRENT_OBJECT_KEY);
    return shape;
}

// Holds for the SVG "rect" alone; an "xrect" with the same "element-type" is still drawn as a
// shape.
bool PathHandler::standsForPage(const PropertyMap &properties) const
{
    if (m_dialect != Dialect::Svg || m_kind != Kind::Rect)
        return false;
    const QString type = properties.text(ELEMENT_TYPE);
    return type == u"page-bgcolor" || type == u"page-border";
}

void PathHandler::putBasicOutline(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    // An angle is parsed from its text here instead of through length, so that a malformed one can
    // be reported. It then counts as 0 and the arc is still made.
    auto angle = [&](const char *name) {
        const QString key = QString::fromLatin1(name);
        if (!properties.contains(key))
            return 0.0f;
        if (const std::optional<float> value = NumberParser::parseFiniteFloat(properties.text(key)))
            return *value;
        context.warn(QStringLiteral("Attribute \"%1\" of element \"%2\" at line %3 is ignored: not a number")
                         .arg(key, parser.getName())
                         .arg(parser.getLineNumber()));
        return 0.0f;
    };
    ShapeOrigin origin;
    switch (m_kind) {
    case Kind::Rect:
        origin = m_dialect == Dialect::Svg ? svgRectangle(properties) : zdqRectangle(properties);
        break;
    case Kind::Circle: {
        const float r = length(properties, "r");
        origin = ShapeOrigin::ellipse(length(properties, "cx"), length(properties, "cy"), r, r);
        break;
    }
    case Kind::Ellipse:
        origin = ShapeOrigin::ellipse(length(properties, "cx"), length(properties, "cy"), length(properties, "rx"),
                                      length(properties, "ry"));
        break;
    case Kind::Arc:
        origin = ShapeOrigin::arc(length(properties, "cx"), length(properties, "cy"), length(properties, "rx"),
                                  length(properties, "ry"), angle("angle-start"), angle("angle-extent"),
                                  ArcTypeText::fromText(properties.text(QStringLiteral("type"))));
        break;
    case Kind::Line:
        origin = ShapeOrigin::line(length(properties, "x1"), length(properties, "y1"), length(properties, "x2"),
                                   length(properties, "y2"));
        break;
    case Kind::Polyline:
    case Kind::Polygon: {
        // Without points there is no outline.
        const std::optional<QList<QPointF>> points = properties.get<QList<QPointF>>(POINTS);
        // Without points the key is removed, not just left alone: a "d" attribute on the element
        // would otherwise be built as its outline. createResult then finds no outline and gives
        // nothing.
        if (points)
            properties.insert(OutlineBuilder::OUTLINE_KEY,
                              ReadValue::of(PointsParser::outline(*points, m_kind == Kind::Polygon)));
        else
            properties.remove(OutlineBuilder::OUTLINE_KEY);
        return;
    }
    // createResult does not call this method for a path; the case leaves the path's own outline
    // untouched.
    case Kind::Path:
        return;
    }
    // Replaces whatever the element itself carried under this key.
    properties.insert(OutlineBuilder::OUTLINE_KEY, ReadValue::of(origin));
}

void PathHandler::applySvgDefaults(XShape &shape, const PropertyMap &properties)
{
    // The presence of the attribute decides, not its value. With "fill" set to "none" the black
    // default is not applied, and the common attributes deal with the value.
    if (!properties.contains(QStringLiteral("fill")))
        shape.setFillPaint(PaintAgentFactory::createDefaultPaintAgent(QColor(Qt::black)));
    if (!properties.contains(QStringLiteral("stroke")))
        shape.setStrokePaint(nullptr);
    if (properties.contains(QStringLiteral("transform")))
        shape.setApplyTransformAll(true);
    const std::optional<RenderingHintsValue> hints = properties.get<RenderingHintsValue>(SHAPE_RENDERING);
    shape.setStrokeControl(hints ? hints->strokeControl : XComponent::STROKE_PRECISE);
}
