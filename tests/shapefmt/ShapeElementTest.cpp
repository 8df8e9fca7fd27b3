/*
 * Reads shape elements from small documents with a zdq or svg root and checks the XShape that
 * comes out: its outline and origin, paints, stroke control, transform and line style. The readOne
 * helpers serve tests that expect one shape; tests on several elements or on none call
 * ShapeReading::read themselves. Expected outlines come from ShapeBuilder, so these tests cover
 * how attributes are turned into its arguments, while the pie test also checks single points.
 */
#include "ShapeReading.h"

#include "paint/ColorPaintAgent.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Null stands for no element, more than one, or one that is not an XShape, so callers assert the
// pointer before using it. The caller keeps the reading and can look at its warnings and context
// afterwards.
std::shared_ptr<XShape> readOne(ShapeReading &reading, const QString &body, const QString &root = QStringLiteral("zdq"))
{
    const XComponentList elements = reading.read(body, root);
    if (elements.size() != 1)
        return nullptr;
    return std::dynamic_pointer_cast<XShape>(elements.first());
}

// The reading ends with this call and its warnings are lost with it; the shape lives on through
// the shared pointer. Use the other overload when a test needs the warnings.
std::shared_ptr<XShape> readOne(const char *body, const char *root = "zdq")
{
    ShapeReading reading;
    return readOne(reading, QString::fromLatin1(body), QString::fromLatin1(root));
}

// A shape with no fill, or with a fill that is not a plain colour, gives an invalid QColor, which
// equals none of the colours the tests expect.
QColor fillColour(const XShape &shape)
{
    const auto paint = std::dynamic_pointer_cast<ColorPaintAgent>(shape.getFillPaint());
    return paint ? paint->getColor() : QColor();
}

TEST(ShapeElements, OutlinesOfTheBasicShapes)
{
    struct Case {
        const char *body;
        const char *root;
        GeneralPath outline;
        ShapeOrigin::Kind kind;
    };
    // Circles, ellipses and arcs are given by centre and radii but built from corner and size: cx
    // 10, cy 20, r 5 gives corner 5, 15 and size 10, 10. An absent centre counts as 0, so an arc
    // with rx 20 starts at -20. The unknown type "wedge" gives an open arc.
    const Case cases[] = {
        {"<xrect x=\"1\" y=\"2\" width=\"30\" height=\"40\"/>", "zdq", ShapeBuilder::rectangle(1, 2, 30, 40),
         ShapeOrigin::Kind::Rectangle},
        // Radii are half the corner arcs.
        {"<xrect x=\"1\" y=\"2\" width=\"30\" height=\"40\" rx=\"5\" ry=\"4\"/>", "zdq",
         ShapeBuilder::roundRectangle(1, 2, 30, 40, 10, 8), ShapeOrigin::Kind::RoundRectangle},
        // A zdq rectangle takes its radii as they are.
        {"<xrect width=\"30\" height=\"40\" rx=\"5\"/>", "zdq", ShapeBuilder::roundRectangle(0, 0, 30, 40, 10, 0),
         ShapeOrigin::Kind::RoundRectangle},
        {"<xcircle cx=\"10\" cy=\"20\" r=\"5\"/>", "zdq", ShapeBuilder::ellipse(5, 15, 10, 10),
         ShapeOrigin::Kind::Ellipse},
        {"<xellipse cx=\"10\" cy=\"20\" rx=\"5\" ry=\"3\"/>", "zdq", ShapeBuilder::ellipse(5, 17, 10, 6),
         ShapeOrigin::Kind::Ellipse},
        {"<xline x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>", "zdq", ShapeBuilder::line(1, 2, 3, 4),
         ShapeOrigin::Kind::Line},
        {"<xarc cx=\"50\" cy=\"50\" rx=\"20\" ry=\"20\" angle-start=\"0\" angle-extent=\"90\" type=\"pie\"/>", "zdq",
         ShapeBuilder::arc(30, 30, 40, 40, 0, 90, ShapeBuilder::ARC_PIE), ShapeOrigin::Kind::Arc},
        {"<xarc cx=\"50\" cy=\"50\" rx=\"20\" ry=\"10\" angle-start=\"30\" angle-extent=\"200\" type=\"chord\"/>",
         "zdq", ShapeBuilder::arc(30, 40, 40, 20, 30, 200, ShapeBuilder::ARC_CHORD), ShapeOrigin::Kind::Arc},
        {"<xarc rx=\"20\" ry=\"20\" angle-extent=\"90\" type=\"wedge\"/>", "zdq",
         ShapeBuilder::arc(-20, -20, 40, 40, 0, 90, ShapeBuilder::ARC_OPEN), ShapeOrigin::Kind::Arc},
        // Beyond a full turn the builder stops at one.
        {"<xarc rx=\"20\" ry=\"20\" angle-extent=\"720\"/>", "zdq",
         ShapeBuilder::arc(-20, -20, 40, 40, 0, 360, ShapeBuilder::ARC_OPEN), ShapeOrigin::Kind::Arc},
        {"<xpolyline points=\"0 0 10 0 10 10\"/>", "zdq", ShapeBuilder::line(0, 0, 10, 0), ShapeOrigin::Kind::General},
        {"<rect x=\"1\" y=\"2\" width=\"30\" height=\"40\"/>", "svg", ShapeBuilder::rectangle(1, 2, 30, 40),
         ShapeOrigin::Kind::Rectangle},
        {"<circle cx=\"10\" cy=\"20\" r=\"5\"/>", "svg", ShapeBuilder::ellipse(5, 15, 10, 10),
         ShapeOrigin::Kind::Ellipse},
        {"<ellipse cx=\"10\" cy=\"20\" rx=\"5\" ry=\"3\"/>", "svg", ShapeBuilder::ellipse(5, 17, 10, 6),
         ShapeOrigin::Kind::Ellipse},
        {"<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>", "svg", ShapeBuilder::line(1, 2, 3, 4), ShapeOrigin::Kind::Line},
    };
    for (const Case &c : cases) {
        const auto shape = readOne(c.body, c.root);
        ASSERT_TRUE(shape) << c.body;
        EXPECT_EQ(shape->getShapeOrigin().kind(), c.kind) << c.body;
        // A General row is checked by its kind alone. The xpolyline has three points, while the
        // line in its row has two and is never compared.
        if (c.kind != ShapeOrigin::Kind::General) {
            EXPECT_EQ(shape->getShape(), c.outline) << c.body;
        }
    }
}

TEST(ShapeElements, QuarterPieAndOpenArc)
{
    const auto pie = readOne(
        "<xarc cx=\"0\" cy=\"0\" rx=\"10\" ry=\"10\" angle-start=\"0\" angle-extent=\"90\" type=\"pie\"/>");
    ASSERT_TRUE(pie);
    const GeneralPath outline = pie->getShape();
    // The four segments are the move to the start, one cubic for the quarter turn, the line to the
    // centre and the close.
    ASSERT_EQ(outline.segmentCount(), 4);
    EXPECT_EQ(outline.segment(0).endPoint(), QPointF(10, 0));
    // Counter-clockwise on screen: up to the top of the circle.
    EXPECT_NEAR(outline.segment(1).endPoint().x(), 0.0, 1e-6);
    EXPECT_NEAR(outline.segment(1).endPoint().y(), -10.0, 1e-6);
    EXPECT_EQ(outline.segment(2).type, GeneralPath::SEG_LINETO);
    EXPECT_EQ(outline.segment(2).endPoint(), QPointF(0, 0));
    EXPECT_EQ(outline.segment(3).type, GeneralPath::SEG_CLOSE);
    // Qt flattens the curve for the area.
    EXPECT_NEAR(AreaUtil::area(outline.toPainterPath()), 25.0 * std::numbers::pi, 0.8);

    const auto open = readOne("<xarc rx=\"10\" ry=\"10\" angle-extent=\"90\" type=\"slice\"/>");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->getShapeOrigin().arcType(), ShapeBuilder::ARC_OPEN);
    // An open arc has only the move and the curve, with no line to the centre and no close.
    EXPECT_EQ(open->getShape().segmentCount(), 2);
    EXPECT_EQ(open->getShape().segment(1).type, GeneralPath::SEG_CUBICTO);
}

// The svg rect fills in and limits its radii, which the zdq xrect does not: with rx 5 alone, rect
// gets arcs 10 by 10, while xrect gets 10 by 0.
TEST(ShapeElements, SvgRectangleCorners)
{
    struct Case {
        const char *attributes;
        GeneralPath outline;
    };
    // An absent radius is copied before the limit applies: rx 25 alone makes both 25, which are
    // then cut to 20 and 15, half of 40 and 30, so the arcs are 40 by 30. A negative rx with ry 5
    // is replaced by 5 in the same way.
    const Case cases[] = {
        // A missing radius equals the other one.
        {"width=\"40\" height=\"30\" rx=\"5\"", ShapeBuilder::roundRectangle(0, 0, 40, 30, 10, 10)},
        {"width=\"40\" height=\"30\" ry=\"5\"", ShapeBuilder::roundRectangle(0, 0, 40, 30, 10, 10)},
        {"width=\"40\" height=\"30\" rx=\"5\" ry=\"2\"", ShapeBuilder::roundRectangle(0, 0, 40, 30, 10, 4)},
        // Each at most half the size.
        {"width=\"40\" height=\"30\" rx=\"25\"", ShapeBuilder::roundRectangle(0, 0, 40, 30, 40, 30)},
        {"width=\"40\" height=\"30\" rx=\"10\" ry=\"100\"", ShapeBuilder::roundRectangle(0, 0, 40, 30, 20, 30)},
        // A zero radius gives square corners; a negative one counts as missing.
        {"width=\"40\" height=\"30\" rx=\"0\" ry=\"5\"", ShapeBuilder::rectangle(0, 0, 40, 30)},
        {"width=\"40\" height=\"30\" rx=\"-3\" ry=\"5\"", ShapeBuilder::roundRectangle(0, 0, 40, 30, 10, 10)},
    };
    for (const Case &c : cases) {
        const QString body = QStringLiteral("<rect %1/>").arg(QString::fromLatin1(c.attributes));
        ShapeReading reading;
        const auto shape = readOne(reading, body, QStringLiteral("svg"));
        ASSERT_TRUE(shape) << c.attributes;
        EXPECT_EQ(shape->getShape(), c.outline) << c.attributes;
    }
}

TEST(ShapeElements, PageBackgroundRectanglesGiveNothing)
{
    ShapeReading reading;
    // The third rectangle also has an element-type, which shows that the value decides and not the
    // mere presence of the attribute.
    const XComponentList elements = reading.read(
        QStringLiteral("<rect element-type=\"page-bgcolor\" width=\"800\" height=\"600\"/>"
                       "<rect element-type=\"page-border\" width=\"800\" height=\"600\"/>"
                       "<rect element-type=\"shape\" width=\"8\" height=\"6\"/>"),
        QStringLiteral("svg"));
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements.first()->getShape(), ShapeBuilder::rectangle(0, 0, 8, 6));
}

TEST(ShapeElements, ElementsWithoutAnOutlineGiveNothing)
{
    ShapeReading reading;
    // Points that cannot be read cost only their own element: the reading itself does not fail, so
    // the reason stays empty.
    EXPECT_TRUE(reading.read(QStringLiteral("<xshape/><xpolygon/><xpolyline points=\"x\"/><path/>")).isEmpty());
    EXPECT_TRUE(reading.reason.isEmpty());
}

TEST(ShapeElements, SvgDefaults)
{
    // A path without paint attributes is filled black without an outline,
    // stroked precisely.
    const auto plain = readOne("<path d=\"M0 0 L10 0 L10 10 Z\"/>", "svg");
    ASSERT_TRUE(plain);
    EXPECT_EQ(fillColour(*plain), QColor(Qt::black));
    EXPECT_FALSE(plain->getStrokePaint());
    EXPECT_EQ(plain->getStrokeControl(), XComponent::STROKE_PRECISE);
    EXPECT_FALSE(plain->isApplyTransformAll());

    // Both paints are given here, so neither svg default applies: "none" has to leave the fill
    // empty and not fall back to black.
    const auto given = readOne("<path d=\"M0 0 L10 0 L10 10 Z\" fill=\"none\" stroke=\"red\" "
                               "transform=\"translate(5 5)\" shape-rendering=\"crispEdges\"/>",
                               "svg");
    ASSERT_TRUE(given);
    EXPECT_FALSE(given->getFillPaint());
    ASSERT_TRUE(given->getStrokePaint());
    EXPECT_TRUE(given->isApplyTransformAll());
    // The shape-rendering value replaces the precise default that the plain path above gets.
    EXPECT_EQ(given->getStrokeControl(), 1);
    EXPECT_EQ(given->getTransform(), QTransform::fromTranslate(5, 5));

    // Inherited paints and style declarations count as given.
    ShapeReading grouped;
    const auto styled = readOne(grouped, QStringLiteral("<path d=\"M0 0 L1 1\" style=\"fill:blue;stroke:green\" "
                                                        "shape-rendering=\"geometricPrecision\"/>"),
                                QStringLiteral("svg"));
    ASSERT_TRUE(styled);
    EXPECT_EQ(fillColour(*styled), QColor(Qt::blue));
    EXPECT_TRUE(styled->getStrokePaint());
    EXPECT_EQ(styled->getStrokeControl(), XComponent::STROKE_PRECISE);

    // zdq shapes keep the element's own defaults.
    const auto zdq = readOne("<xshape d=\"M0 0 L10 0 L10 10 Z\"/>");
    ASSERT_TRUE(zdq);
    EXPECT_FALSE(zdq->getFillPaint());
    EXPECT_TRUE(zdq->getStrokePaint());
    EXPECT_EQ(zdq->getStrokeControl(), XShape().getStrokeControl());
}

TEST(ShapeElements, CommonAttributesAndStrokeAttributes)
{
    ShapeReading reading;
    const XComponentList elements = reading.read(
        QStringLiteral("<basicLineStyle id=\"dashed\" dasharray=\"4 2\"/>"
                       "<xrect id=\"r\" width=\"10\" height=\"10\" line-style=\"url(#dashed)\" fill=\"red\"/>"
                       "<path d=\"M0 0 L5 5\" stroke=\"black\" stroke-width=\"2px\" stroke-dasharray=\"5,3\"/>"),
        QStringLiteral("svg"));
    // Three elements are read but two come out: the line style is registered in the context and is
    // not part of the result.
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(reading.context.element(QStringLiteral("r")), elements.at(0));
    // The pointers are compared, so the shape must share the registered stroke and not hold an
    // equal copy.
    EXPECT_EQ(elements.at(0)->getLineStyle(), reading.context.stroke(QStringLiteral("dashed")));
    const GenericStrokePtr svgStroke = elements.at(1)->getLineStyle();
    ASSERT_TRUE(svgStroke);
    // The unit is accepted in this attribute: "2px" is read as 2, whereas linewidth "1px" on a
    // basicLineStyle is refused.
    EXPECT_EQ(svgStroke->getLineWidth(), 2.0f);
    EXPECT_EQ(svgStroke->getDashArray(), (QList<float>{5.0f, 3.0f}));

    // A refused width leaves the default line style and warns.
    ShapeReading refused;
    const auto shape = readOne(refused, QStringLiteral("<path d=\"M0 0 L5 5\" stroke-width=\"-1\"/>"),
                               QStringLiteral("svg"));
    ASSERT_TRUE(shape);
    // The refused style does not cost the shape, which keeps a line style equal to the default.
    // Values are compared here, so it need not be the same object.
    EXPECT_TRUE(shape->getLineStyle()->equals(*XComponent::defaultLineStyle()));
    EXPECT_TRUE(refused.warningText().contains(QStringLiteral("negative line width")));
}

// A bad angle costs only itself: "east" becomes 0, the extent of 90 is kept and the arc is still
// built. The warning names the attribute, so the user can find the value that was replaced.
TEST(ShapeElements, UnreadableAnglesCountZeroWithAWarning)
{
    ShapeReading reading;
    const auto shape = readOne(reading, QStringLiteral("<xarc rx=\"10\" ry=\"10\" angle-start=\"east\" "
                                                        "angle-extent=\"90\"/>"));
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getShapeOrigin().angleStart(), 0.0f);
    EXPECT_EQ(shape->getShapeOrigin().angleExtent(), 90.0f);
    EXPECT_TRUE(reading.warningText().contains(QStringLiteral("\"angle-start\"")));
}

} // namespace
