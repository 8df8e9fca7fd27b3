/*
 * Reads small xshape elements from text and checks the outline built from the path data and the
 * append records inside the element. The records are applied in order: one with an area operator
 * combines its region with the outline so far, one without appends its contours. Most tests
 * compare areas, since adding, cutting and ignoring a record each give a different number, and add
 * points where the position of a hole matters. The last tests cover records and elements that give
 * no outline.
 */
#include "ShapeReading.h"

#include "format/SubOutline.h"
#include "util/AreaUtil.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// The whole "d" attribute, put into the elements by arg(). It runs right, down, left and back up,
// and this direction decides how appended contours count under the non-zero rule.
const QString SQUARE = QStringLiteral("d=\"M0 0 L100 0 L100 100 L0 100 Z\"");

// The one shape body reads to, or null.
std::shared_ptr<XShape> readShape(ShapeReading &reading, const QString &body)
{
    // The reading belongs to the caller, so that its reason and warnings can still be examined
    // when the result is null.
    const XComponentList elements = reading.read(body);
    if (elements.size() != 1)
        return nullptr;
    return std::dynamic_pointer_cast<XShape>(elements.first());
}

double areaOf(const XShape &shape)
{
    // Measures the shape in its own space, without the element's transform.
    return AreaUtil::area(shape.getShape().toPainterPath());
}

TEST(CompoundOutline, SubtractLeavesAFrameReadEvenOdd)
{
    ShapeReading reading;
    const auto shape = readShape(reading, QStringLiteral("<xshape %1><appendRect x=\"25\" y=\"25\" width=\"50\" "
                                                          "height=\"50\" operator=\"areaSubtract\"/></xshape>")
                                              .arg(SQUARE));
    ASSERT_TRUE(shape) << reading.reason.toStdString();
    // The square's 10000 less the 50 x 50 rectangle.
    EXPECT_NEAR(areaOf(*shape), 7500.0, 0.01);
    EXPECT_FALSE(shape->getShape().contains(QPointF(50, 50)));
    EXPECT_TRUE(shape->getShape().contains(QPointF(10, 50)));
    EXPECT_EQ(shape->getShape().getWindingRule(), GeneralPath::WIND_EVEN_ODD);
    EXPECT_TRUE(shape->getShapeOrigin().isGeneral());
}

TEST(CompoundOutline, AppendedSubpathsFollowTheNonZeroRule)
{
    struct Case {
        const char *child;
        double area;
    };
    // Inside a contour of the same direction the winding number is 2, which is still filled. A
    // contour running the other way brings it to 0, which is a hole of 2500.
    const Case cases[] = {
        // The rectangle runs the way the square does: it adds nothing.
        {"<appendRect x=\"25\" y=\"25\" width=\"50\" height=\"50\"/>", 10000.0},
        // Running the other way round it cuts a hole.
        {"<appendPolygon points=\"25 25 25 75 75 75 75 25\"/>", 7500.0},
        {"<appendPolygon points=\"25 25 75 25 75 75 25 75\"/>", 10000.0},
        // Outside the square it adds its own area.
        {"<appendRect x=\"200\" y=\"0\" width=\"10\" height=\"10\"/>", 10100.0},
    };
    for (const Case &c : cases) {
        ShapeReading reading;
        const auto shape =
            readShape(reading, QStringLiteral("<xshape %1>%2</xshape>").arg(SQUARE, QString::fromLatin1(c.child)));
        ASSERT_TRUE(shape) << c.child;
        EXPECT_NEAR(areaOf(*shape), c.area, 0.01) << c.child;
        // The contours are combined by the non-zero rule but the result is stored as even-odd, so
        // overlaps have to be resolved first. The raw contours of the first case, read as
        // even-odd, would leave 7500 instead of 10000.
        EXPECT_EQ(shape->getShape().getWindingRule(), GeneralPath::WIND_EVEN_ODD) << c.child;
    }
}

TEST(CompoundOutline, AppendingToAFrameKeepsItsHole)
{
    // The frame of a subtraction, then a square inside its hole running as
    // the outer contour does: under the non-zero rule it fills part of the
    // hole, and the rest of the hole stays open.
    ShapeReading reading;
    const auto shape = readShape(
        reading, QStringLiteral("<xshape %1><appendRect x=\"25\" y=\"25\" width=\"50\" height=\"50\" "
                                "operator=\"areaSubtract\"/><appendRect x=\"40\" y=\"40\" width=\"10\" "
                                "height=\"10\"/></xshape>")
                     .arg(SQUARE));
    ASSERT_TRUE(shape);
    // 10000 less the hole of 2500 plus the 10 x 10 square inside it.
    EXPECT_NEAR(areaOf(*shape), 7600.0, 0.01);
    EXPECT_TRUE(shape->getShape().contains(QPointF(45, 45)));
    EXPECT_FALSE(shape->getShape().contains(QPointF(60, 60)));
}

TEST(CompoundOutline, AreaOperators)
{
    struct Case {
        const char *body;
        double area;
    };
    // The two 10 x 10 squares share 5 x 5: 150 for the exclusive or, 175 for the sum, 25 for the
    // intersection. The circle is centred on a corner of its square, so a quarter of it remains.
    // Subtracting from the empty area still yields an element, only with area 0.
    const Case cases[] = {
        {"<xshape d=\"M0 0 L10 0 L10 10 L0 10 Z\"><appendRect x=\"5\" y=\"5\" width=\"10\" height=\"10\" "
         "operator=\"areaXor\"/></xshape>",
         150.0},
        {"<xshape d=\"M0 0 L10 0 L10 10 L0 10 Z\"><appendRect x=\"5\" y=\"5\" width=\"10\" height=\"10\" "
         "operator=\"areaAdd\"/></xshape>",
         175.0},
        {"<xshape d=\"M0 0 L10 0 L10 10 L0 10 Z\"><appendRect x=\"5\" y=\"5\" width=\"10\" height=\"10\" "
         "operator=\"areaIntersect\"/></xshape>",
         25.0},
        {"<xshape d=\"M0 0 L100 0 L100 100 L0 100 Z\"><appendCircle cx=\"100\" cy=\"100\" r=\"50\" "
         "operator=\"myareaIntersect\"/></xshape>",
         2500.0 * std::numbers::pi / 4.0},
        // Without "d" the records build on an empty area.
        {"<xshape><appendRect width=\"10\" height=\"20\" operator=\"areaAdd\"/></xshape>", 200.0},
        {"<xshape><appendRect width=\"10\" height=\"20\"/></xshape>", 200.0},
        {"<xshape><appendRect width=\"10\" height=\"20\" operator=\"areaSubtract\"/></xshape>", 0.0},
    };
    for (const Case &c : cases) {
        ShapeReading reading;
        const auto shape = readShape(reading, QString::fromLatin1(c.body));
        ASSERT_TRUE(shape) << c.body;
        // Qt flattens curves for its area operations.
        EXPECT_NEAR(areaOf(*shape), c.area, c.area * 0.002 + 0.01) << c.body;
    }
}

TEST(CompoundOutline, EachChildKind)
{
    struct Case {
        const char *child;
        double area;
    };
    const double pi = std::numbers::pi;
    // Each rounded corner loses a box of rx x ry less a quarter ellipse, so the four lose (4 - pi)
    // * 2 * 3, about 5.15 of the 200. The pie is a quarter of a disc of 100 pi and the chord half
    // of it. The polyline is not closed, but its area counts as if it were: half of 10 x 10.
    const Case cases[] = {
        {"<appendRect x=\"1\" y=\"2\" width=\"10\" height=\"20\" rx=\"2\" ry=\"3\"/>", 200.0 - (4 - pi) * 6.0},
        {"<appendEllipse cx=\"5\" cy=\"5\" rx=\"10\" ry=\"5\"/>", pi * 50.0},
        {"<appendCircle cx=\"5\" cy=\"5\" r=\"10\"/>", pi * 100.0},
        {"<appendArc cx=\"0\" cy=\"0\" rx=\"10\" ry=\"10\" angle-start=\"0\" angle-extent=\"90\" type=\"pie\"/>",
         pi * 25.0},
        {"<appendArc cx=\"0\" cy=\"0\" rx=\"10\" ry=\"10\" angle-start=\"0\" angle-extent=\"180\" type=\"chord\"/>",
         pi * 50.0},
        {"<appendLine x1=\"0\" y1=\"0\" x2=\"10\" y2=\"10\"/>", 0.0},
        {"<appendPath d=\"M0 0 L10 0 L10 10 Z\" connected=\"true\"/>", 50.0},
        {"<appendPolyline points=\"0 0 10 0 10 10\"/>", 50.0},
        // Two overlapping squares: the overlap counts under the non-zero
        // rule and is a hole under even-odd.
        {"<appendPath d=\"M0 0 L20 0 L20 20 L0 20 Z M10 10 L30 10 L30 30 L10 30 Z\"/>", 700.0},
        {"<appendPath d=\"M0 0 L20 0 L20 20 L0 20 Z M10 10 L30 10 L30 30 L10 30 Z\" fill-rule=\"evenodd\"/>",
         600.0},
        {"<appendPath d=\"M0 0 L20 0 L20 20 L0 20 Z M10 10 L30 10 L30 30 L10 30 Z\" fill-rule=\"even-odd\"/>",
         600.0},
        // Missing numbers count 0.
        {"<appendRect width=\"10\" height=\"\"/>", 0.0},
    };
    for (const Case &c : cases) {
        ShapeReading reading;
        // The operator is put in before each "/>". The closing tag of the element does not contain
        // that text, so only the child gets it.
        const auto shape = readShape(
            reading, QStringLiteral("<xshape>%1</xshape>").arg(QString::fromLatin1(c.child)).replace(
                         QStringLiteral("/>"), QStringLiteral(" operator=\"areaAdd\"/>")));
        ASSERT_TRUE(shape) << c.child;
        EXPECT_NEAR(areaOf(*shape), c.area, c.area * 0.01 + 0.01) << c.child;
        // The empty height and the absent coordinates have to count as 0 without a warning.
        EXPECT_TRUE(reading.warningText().isEmpty()) << reading.warningText().toStdString();
    }
}

TEST(CompoundOutline, PolygonFillRule)
{
    // A five-pointed star drawn in one stroke: its centre is inside under
    // the non-zero rule and a hole under even-odd.
    const QString star = QStringLiteral("0 -10 5.878 8.09 -9.511 -3.09 9.511 -3.09 -5.878 8.09");
    for (const bool evenOdd : {false, true}) {
        ShapeReading reading;
        const auto shape = readShape(
            reading, QStringLiteral("<xshape><appendPolygon points=\"%1\" operator=\"areaAdd\"%2/></xshape>")
                         .arg(star, evenOdd ? QStringLiteral(" fill-rule=\"evenodd\"") : QString()));
        ASSERT_TRUE(shape);
        // The lines wind twice around the centre: not zero, so inside, but even, so a hole under
        // the other rule.
        EXPECT_EQ(shape->getShape().contains(QPointF(0, 0)), !evenOdd);
        // This point is in the upper tip, which is wound once and is inside under both rules.
        EXPECT_TRUE(shape->getShape().contains(QPointF(0, -8)));
    }
}

TEST(CompoundOutline, OperatorCodesByEnding)
{
    struct Case {
        const char *text;
        int code;
    };
    // The end of the text decides, so a prefix does no harm, but upper and lower case and a
    // trailing blank count: "AreaAdd" does not end in "areaAdd". Text with none of the four
    // endings gives 0.
    const Case cases[] = {{"areaIntersect", 3}, {"myareaIntersect", 3}, {"areaAdd", 1},       {"AreaAdd", 0},
                          {"areaSubtract", 2},  {"areaXor", 4},         {"areaXor ", 0},      {"", 0},
                          {"union", 0},         {"xareaSubtract", 2}};
    for (const Case &c : cases)
        EXPECT_EQ(SubOutline::operatorCode(QString::fromLatin1(c.text)), c.code) << c.text;
}

TEST(CompoundOutline, ChildrenThatDoNotReadAreLeftOut)
{
    // A unit drops that child with a warning; a negative radius gives no
    // record without one; the other children are kept.
    ShapeReading reading;
    const auto shape = readShape(
        reading,
        QStringLiteral("<xshape %1><appendRect x=\"10px\" width=\"50\" height=\"50\" operator=\"areaSubtract\"/>"
                       "<appendCircle cx=\"50\" cy=\"50\" r=\"-5\" operator=\"areaAdd\"/>"
                       "<appendEllipse cx=\"50\" cy=\"50\" rx=\"5\" ry=\"-1\" operator=\"areaAdd\"/>"
                       "<appendArc rx=\"-5\" ry=\"5\" angle-extent=\"90\" operator=\"areaAdd\"/>"
                       "<appendRect x=\"200\" width=\"10\" height=\"10\" operator=\"areaAdd\"/></xshape>")
            .arg(SQUARE));
    ASSERT_TRUE(shape);
    // Only the last rectangle takes effect: it lies beside the square and adds 100. Had the first
    // been read as 10 wide units in, it would have cut a piece out.
    EXPECT_NEAR(areaOf(*shape), 10100.0, 0.01);
    EXPECT_TRUE(reading.warningText().contains(QStringLiteral("\"appendRect\" at line 1 is ignored")))
        << reading.warningText().toStdString();
    // One warning for four dropped children: the three with a negative radius go silently.
    EXPECT_EQ(reading.warningText().count(QStringLiteral("Warning> ")), 1);
}

TEST(CompoundOutline, ChildContentIsSkipped)
{
    ShapeReading reading;
    const auto shape = readShape(
        reading, QStringLiteral("<xshape %1><appendRect x=\"25\" y=\"25\" width=\"50\" height=\"50\" "
                                "operator=\"areaSubtract\"><appendRect width=\"100\" height=\"100\" "
                                "operator=\"areaSubtract\"/>text</appendRect></xshape>")
                     .arg(SQUARE));
    ASSERT_TRUE(shape);
    // The inner rectangle covers the whole square, so the area would be 0 if it were read as a
    // record of its own.
    EXPECT_NEAR(areaOf(*shape), 7500.0, 0.01);
}

TEST(CompoundOutline, ElementsWithoutAnOutlineGiveNothing)
{
    ShapeReading empty;
    // With neither path data nor records there is no outline, and a fill rule or a description
    // does not supply one. This counts as no error, so the reason stays empty.
    EXPECT_TRUE(empty.read(QStringLiteral("<xshape/><xshape fill-rule=\"evenodd\"><desc>x</desc></xshape>"))
                    .isEmpty());
    EXPECT_TRUE(empty.reason.isEmpty()) << empty.reason.toStdString();

    // Path data that does not read drops the outline, and so the element.
    ShapeReading invalid;
    EXPECT_TRUE(invalid.read(QStringLiteral("<xshape d=\"M10 10 L20 x\"/>")).isEmpty());
    EXPECT_TRUE(invalid.warningText().contains(QStringLiteral("invalid path data."))) << invalid.warningText().toStdString();
}

TEST(CompoundOutline, FillRuleSetsTheWindingOfPathData)
{
    ShapeReading reading;
    const auto shape = readShape(reading, QStringLiteral("<xshape d=\"M0 0 L10 0 L10 10 Z\" fill-rule=\"evenodd\"/>"));
    ASSERT_TRUE(shape);
    // Results of the append records are even-odd anyway; this element has no records, so the rule
    // can only come from its attribute.
    EXPECT_EQ(shape->getShape().getWindingRule(), GeneralPath::WIND_EVEN_ODD);
}

} // namespace
