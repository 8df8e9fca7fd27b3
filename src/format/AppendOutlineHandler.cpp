/*
 * Reads one sub-outline from the attributes of a start tag. handle calls readRecord, which picks
 * the attributes by kind and builds a GeneralPath, and then skips the element's content.
 * Unreadable numbers travel as a FormatException from the helpers up to handle, which turns them
 * into a warning, so one bad child does not end the read. A negative radius takes the quieter way
 * of an empty optional.
 */
#include "format/AppendOutlineHandler.h"

#include "format/ArcTypeText.h"
#include "format/PathDataParser.h"
#include "format/PointsParser.h"
#include "format/ReadContext.h"
#include "format/SkipElementHandler.h"
#include "format/XmlPullParser.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"
#include "xcomponent/ShapeOrigin.h"

namespace {

// Blank text counts as 0 just like a missing attribute, so "  " gives 0 and "12.5" gives 12.5,
// while "abc" throws. The message names only the attribute; handle adds the element and line.
float number(const XmlPullParser &parser, const QString &name)
{
    const QString text = parser.getAttributeValue(name);
    if (NumberParser::trim(text).isEmpty())
        return 0.0f;
    if (const std::optional<float> value = NumberParser::parseFiniteFloat(text))
        return *value;
    throw FormatException(QStringLiteral("attribute \"%1\" is not a number").arg(name));
}

int windingRule(const XmlPullParser &parser)
{
    const QStringView text = NumberParser::trim(parser.getAttributeValue(QStringLiteral("fill-rule")));
    // Both spellings are matched case-sensitively; any other text, including none, selects the
    // non-zero rule.
    return text == u"evenodd" || text == u"even-odd" ? GeneralPath::WIND_EVEN_ODD : GeneralPath::WIND_NON_ZERO;
}

} // namespace

const QList<AppendOutlineHandler::Kind> &AppendOutlineHandler::kinds()
{
    // Built once, on the first call. A new kind has to be added here, in elementName and in the
    // switch of readRecord.
    static const QList<Kind> all = {Kind::Path, Kind::Rect,     Kind::Ellipse,  Kind::Circle,
                                    Kind::Arc,  Kind::Line,     Kind::Polyline, Kind::Polygon};
    return all;
}

QString AppendOutlineHandler::elementName(Kind kind)
{
    switch (kind) {
    case Kind::Path: return QStringLiteral("appendPath");
    case Kind::Rect: return QStringLiteral("appendRect");
    case Kind::Ellipse: return QStringLiteral("appendEllipse");
    case Kind::Circle: return QStringLiteral("appendCircle");
    case Kind::Arc: return QStringLiteral("appendArc");
    case Kind::Line: return QStringLiteral("appendLine");
    case Kind::Polyline: return QStringLiteral("appendPolyline");
    case Kind::Polygon: return QStringLiteral("appendPolygon");
    }
    // Reached only for a value outside the enumeration. Without a default label, compilers that
    // check enum switches can report a kind left out above.
    return QString();
}

ReadValue AppendOutlineHandler::handle(ReadContext &context, XmlPullParser &parser) const
{
    const QString name = parser.getName();
    const qint64 line = parser.getLineNumber();
    std::optional<SubOutline> record;
    try {
        record = readRecord(context, parser);
    } catch (const FormatException &failure) {
        context.warn(QStringLiteral("Element \"%1\" at line %2 is ignored: %3")
                         .arg(name)
                         .arg(line)
                         .arg(failure.message()));
    }
    // Runs after a failure too, so the parser gets past the element either way. It must come after
    // readRecord, which needs the parser still at the start tag to read the attributes.
    SkipElementHandler::getInstance().handle(context, parser);
    // An empty record has either been warned about above or stems from a negative radius, which is
    // dropped without a warning.
    return record ? ReadValue::of(*record) : ReadValue();
}

std::optional<SubOutline> AppendOutlineHandler::readRecord(ReadContext &context,
                                                           const XmlPullParser &parser) const
{
    const int code = SubOutline::operatorCode(parser.getAttributeValue(QStringLiteral("operator")));
    auto value = [&parser](const char *name) { return number(parser, QString::fromLatin1(name)); };
    // Only the path, polyline and polygon cases read "fill-rule"; the other kinds keep the winding
    // rule that buildOutline gives them.
    GeneralPath outline;
    switch (m_kind) {
    case Kind::Path:
        outline = PathDataParser::parsePath(parser.getAttributeValue(QStringLiteral("d")));
        // Whatever "connected" says, the sub-path is appended unconnected.
        outline.setWindingRule(windingRule(parser));
        break;
    case Kind::Rect: {
        // The declarations are evaluated from left to right, so with several bad attributes the
        // warning names the first one in this order.
        const float x = value("x"), y = value("y"), width = value("width"), height = value("height");
        const float rx = value("rx"), ry = value("ry");
        // One positive radius is enough: rx 5 with no ry calls roundRectangle with 5 and 0. If
        // neither is positive, negative values included, the corners are square.
        const ShapeOrigin origin = rx > 0.0f || ry > 0.0f
                                       ? ShapeOrigin::roundRectangle(x, y, width, height, rx, ry)
                                       : ShapeOrigin::rectangle(x, y, width, height);
        outline = origin.buildOutline();
        break;
    }
    case Kind::Ellipse: {
        const float cx = value("cx"), cy = value("cy"), rx = value("rx"), ry = value("ry");
        // Only negative radii are refused; a radius of 0, which is also what a missing attribute
        // gives, still produces a record.
        if (rx < 0.0f || ry < 0.0f)
            return std::nullopt;
        outline = ShapeOrigin::ellipse(cx, cy, rx, ry).buildOutline();
        break;
    }
    case Kind::Circle: {
        const float cx = value("cx"), cy = value("cy"), r = value("r");
        if (r < 0.0f)
            return std::nullopt;
        outline = ShapeOrigin::ellipse(cx, cy, r, r).buildOutline();
        break;
    }
    case Kind::Arc: {
        const float cx = value("cx"), cy = value("cy"), rx = value("rx"), ry = value("ry");
        const float start = value("angle-start"), extent = value("angle-extent");
        if (rx < 0.0f || ry < 0.0f)
            return std::nullopt;
        // An unknown or missing type is not an error: fromText answers the open arc.
        const int type = ArcTypeText::fromText(parser.getAttributeValue(QStringLiteral("type")));
        outline = ShapeOrigin::arc(cx, cy, rx, ry, start, extent, type).buildOutline();
        break;
    }
    case Kind::Line:
        outline = ShapeOrigin::line(value("x1"), value("y1"), value("x2"), value("y2")).buildOutline();
        break;
    case Kind::Polyline:
    case Kind::Polygon: {
        const QList<QPointF> points =
            PointsParser::parsePoints(context, parser.getAttributeValue(QStringLiteral("points")));
        // The flag is the only difference between the two kinds. The winding rule is set
        // afterwards because this assignment replaces the whole outline.
        outline = PointsParser::outline(points, m_kind == Kind::Polygon);
        outline.setWindingRule(windingRule(parser));
        break;
    }
    }
    return SubOutline(code, outline);
}
