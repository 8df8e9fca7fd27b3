// Arrowheads as plain paths after their shape.
#include "SvgWriterSupport.h"

#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/ArrowStyle.h"
#include "xcomponent/Arrowhead.h"

#include <gtest/gtest.h>

using namespace svgwriter;

namespace {

GeneralPath triangle()
{
    GeneralPath path;
    path.moveTo(0, 0);
    path.lineTo(-10, -5);
    path.lineTo(-10, 5);
    path.closePath();
    return path;
}

// A horizontal line in black at outline opacity 0.5 with one arrowhead at
// its end; the line's fill is green.
std::shared_ptr<XShape> arrowedLine(const ArrowheadPtr &arrowhead)
{
    auto shape = line(10, 20, 110, 20);
    shape->setStrokeOpacity(0.5f);
    shape->setFillPaint(colour(Qt::green));
    shape->setArrowStyles({ArrowStyle(1.0f, 0.0f, arrowhead)});
    return shape;
}

XmlElement markerOf(const std::shared_ptr<XShape> &shape)
{
    const QList<XmlElement> markers = elementsOfType(writtenElements({shape}), QStringLiteral("marker"));
    return markers.size() == 1 ? markers.first() : XmlElement();
}

} // namespace

TEST(SvgMarkerWriterTest, FillAndOutlineModesPaintAsOnTheCanvas)
{
    const QColor ownFill(255, 0, 0, 128);
    const QColor ownOutline(0, 0, 255);
    // Absent attributes inherit the shape's group: its fill (the element's
    // fill paint) and its stroke (the outline paint).
    const struct
    {
        int fillMode;
        int drawMode;
        QMap<QString, QString> expected; // "-" for an absent attribute
    } cases[] = {
        {Arrowhead::PAINT_OUTLINE, Arrowhead::PAINT_OUTLINE,
         {{QStringLiteral("fill"), QStringLiteral("rgb(0,0,0)")},
          {QStringLiteral("fill-opacity"), QStringLiteral("0.5")},
          {QStringLiteral("stroke"), QStringLiteral("-")}}},
        {Arrowhead::PAINT_FILL, Arrowhead::PAINT_FILL,
         {{QStringLiteral("fill"), QStringLiteral("-")},
          {QStringLiteral("stroke"), QStringLiteral("rgb(0,255,0)")},
          {QStringLiteral("stroke-opacity"), QStringLiteral("0.5")}}},
        // alpha / 255 of the outline opacity.
        {Arrowhead::PAINT_OWN, Arrowhead::PAINT_OWN,
         {{QStringLiteral("fill"), QStringLiteral("rgb(255,0,0)")},
          {QStringLiteral("fill-opacity"), QStringLiteral("0.250")},
          {QStringLiteral("stroke"), QStringLiteral("rgb(0,0,255)")},
          {QStringLiteral("stroke-opacity"), QStringLiteral("0.5")}}},
        {Arrowhead::PAINT_NONE, Arrowhead::PAINT_NONE,
         {{QStringLiteral("fill"), QStringLiteral("none")}, {QStringLiteral("stroke"), QStringLiteral("none")}}},
        {7, -1, {{QStringLiteral("fill"), QStringLiteral("none")}, {QStringLiteral("stroke"), QStringLiteral("none")}}},
    };
    for (const auto &c : cases) {
        const auto arrowhead = std::make_shared<Arrowhead>(triangle(), QPointF(0, 0), c.fillMode, ownFill, c.drawMode,
                                                           ownOutline);
        const XmlElement marker = markerOf(arrowedLine(arrowhead));
        ASSERT_EQ(marker.name, QStringLiteral("path")) << c.fillMode << "/" << c.drawMode;
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it) {
            if (it.value() == u"-")
                EXPECT_FALSE(marker.has(it.key())) << c.fillMode << "/" << c.drawMode << " " << it.key().toStdString();
            else
                EXPECT_EQ(marker[it.key()], it.value())
                    << c.fillMode << "/" << c.drawMode << " " << it.key().toStdString();
        }
        // Placed at the end of the line, moved onto pixel centres with it.
        EXPECT_EQ(marker[QStringLiteral("d")], QStringLiteral("M 110.5 20.5 L 100.5 15.5 L 100.5 25.5 Z "));
    }
}

TEST(SvgMarkerWriterTest, MissingPaintsAndOwnColoursFallBackAsTheCanvasDoes)
{
    // Mode 0 without an outline paint paints nothing; mode 2 without an own
    // colour paints with the group's paint; an own colour shows at the
    // outline opacity also where the line has no outline paint.
    const auto arrowhead = std::make_shared<Arrowhead>(triangle(), QPointF(0, 0), Arrowhead::PAINT_OUTLINE,
                                                       QColor(), Arrowhead::PAINT_OWN, QColor());
    auto shape = arrowedLine(arrowhead);
    shape->setStrokePaint(nullptr);
    XmlElement marker = markerOf(shape);
    EXPECT_EQ(marker[QStringLiteral("fill")], QStringLiteral("none"));
    EXPECT_FALSE(marker.has(QStringLiteral("stroke")));
    // Without an outline paint nothing is moved onto pixel centres.
    EXPECT_EQ(marker[QStringLiteral("d")], QStringLiteral("M 110.0 20.0 L 100.0 15.0 L 100.0 25.0 Z "));

    const auto own = std::make_shared<Arrowhead>(triangle(), QPointF(0, 0), Arrowhead::PAINT_OWN, QColor(Qt::red),
                                                 Arrowhead::PAINT_NONE, QColor());
    shape = arrowedLine(own);
    shape->setStrokePaint(nullptr);
    marker = markerOf(shape);
    EXPECT_EQ(marker[QStringLiteral("fill")], QStringLiteral("rgb(255,0,0)"));
    EXPECT_EQ(marker[QStringLiteral("fill-opacity")], QStringLiteral("0.5"));
}

TEST(SvgMarkerWriterTest, OwnLineStyleIsWrittenWhole)
{
    const auto stroke = std::make_shared<GenericStroke>(BasicStrokeParam(1.0f, 0, 0, 2.0f, QList<float>{4, 2}, 1.0f));
    const auto styled = std::make_shared<Arrowhead>(triangle(), QPointF(0, 0), Arrowhead::PAINT_NONE, QColor(),
                                                    Arrowhead::PAINT_OUTLINE, QColor(), stroke, false);
    const XmlElement marker = markerOf(arrowedLine(styled));
    // Equal to the default stroke, and written all the same.
    EXPECT_EQ(marker[QStringLiteral("stroke-width")], QStringLiteral("1.0"));
    EXPECT_EQ(marker[QStringLiteral("stroke-linejoin")], QStringLiteral("miter"));
    EXPECT_EQ(marker[QStringLiteral("stroke-linecap")], QStringLiteral("butt"));
    EXPECT_EQ(marker[QStringLiteral("stroke-miterlimit")], QStringLiteral("2.0"));
    EXPECT_EQ(marker[QStringLiteral("stroke-dasharray")], QStringLiteral("4.0,2.0"));
    EXPECT_EQ(marker[QStringLiteral("stroke-dashoffset")], QStringLiteral("1.0"));

    // A style the arrowhead does not use (it outlines with the line's) is
    // left out.
    const auto unused = std::make_shared<Arrowhead>(triangle(), QPointF(0, 0), Arrowhead::PAINT_NONE, QColor(),
                                                    Arrowhead::PAINT_OUTLINE, QColor(), stroke, true);
    EXPECT_FALSE(markerOf(arrowedLine(unused)).has(QStringLiteral("stroke-width")));
}

TEST(SvgMarkerWriterTest, ArrowheadsFollowTheirShapeInItsGroup)
{
    const auto arrowhead = std::make_shared<Arrowhead>(triangle(), QPointF(0, 0), Arrowhead::PAINT_OUTLINE, QColor(),
                                                       Arrowhead::PAINT_OUTLINE, QColor());
    auto shape = line(10, 20, 110, 20);
    shape->setArrowStyles({ArrowStyle(0.0f, float(M_PI), arrowhead), ArrowStyle(1.0f, 0.0f, arrowhead)});
    const QString text = writtenElements({shape});
    const QList<XmlElement> elements = elementsOf(text);
    QStringList names;
    for (const XmlElement &element : elements)
        names.append(element.name + u':' + element[QStringLiteral("zdq:element-type")]);
    EXPECT_EQ(names, (QStringList{QStringLiteral("svg:"), QStringLiteral("defs:"), QStringLiteral("g:xshape"),
                                  QStringLiteral("line:"), QStringLiteral("path:marker"),
                                  QStringLiteral("path:marker")}))
        << text.toStdString();
}
