/*
 * Checks the values behind an outline: point lists parsed from text, path data written back as
 * text, and the ShapeOrigin that remembers which basic shape an outline came from. The origin
 * tests compare its outline with the one ShapeBuilder makes directly, then follow the origin
 * through an XShape's changes and its clone.
 */
#include "ShapeReading.h"

#include "format/PathDataWriter.h"
#include "format/PointsParser.h"
#include "util/FormatException.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"
#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

namespace {

TEST(PointList, PairsOfNumbers)
{
    ShapeReading reading;
    // A sign or a second point ends a number without a separator: "30-40" is 30 and -40, and
    // ".5.5" is 0.5 and 0.5.
    EXPECT_EQ(PointsParser::parsePoints(reading.context, u"10,20 30-40\n.5.5"),
              (QList<QPointF>{{10, 20}, {30, -40}, {0.5, 0.5}}));
    EXPECT_TRUE(PointsParser::parsePoints(reading.context, u" ").isEmpty());
    EXPECT_TRUE(reading.warningText().isEmpty());
}

TEST(PointList, OddLastNumberIsDroppedWithAWarning)
{
    ShapeReading reading;
    EXPECT_EQ(PointsParser::parsePoints(reading.context, u"1 2 3"), (QList<QPointF>{{1, 2}}));
    EXPECT_TRUE(reading.warningText().contains(QStringLiteral("lone number")));
}

TEST(PointList, OtherTextIsRefused)
{
    // One bad character refuses the whole list, even after complete pairs as in "1 2 3 4;", while
    // a lone last number only warns.
    for (const char *text : {"1 x", "1 2 3 4;", "1e39 0", "NaN 0"}) {
        ShapeReading reading;
        EXPECT_THROW(PointsParser::parsePoints(reading.context, QString::fromLatin1(text)), FormatException) << text;
    }
}

TEST(PointList, Outlines)
{
    const QList<QPointF> points{{0, 0}, {10, 0}, {10, 10}};
    EXPECT_EQ(PathDataWriter::pathData(PointsParser::outline(points, false)), u"M 0.0 0.0 L 10.0 0.0 L 10.0 10.0 ");
    EXPECT_EQ(PathDataWriter::pathData(PointsParser::outline(points, true)),
              u"M 0.0 0.0 L 10.0 0.0 L 10.0 10.0 Z ");
    EXPECT_TRUE(PointsParser::outline({}, true).isEmpty());
}

TEST(PathDataText, EveryKindOfSegmentInShortestFloatForm)
{
    // The values cover both notations: 1e-4 and 12345678 are written with an exponent, the others
    // as plain decimals. 0.1 must come out as "0.1", without the extra digits of its binary value.
    GeneralPath path;
    path.moveTo(10.5, -0.25);
    path.lineTo(1e-4, 12345678.0);
    path.quadTo(1, 2, 3, 4);
    path.curveTo(0.1, 0.2, 0.3, 0.4, 5, 6);
    path.closePath();
    EXPECT_EQ(PathDataWriter::pathData(path),
              u"M 10.5 -0.25 L 1.0E-4 1.2345678E7 Q 1.0 2.0 3.0 4.0 C 0.1 0.2 0.3 0.4 5.0 6.0 Z ");
}

TEST(ShapeOrigin, BuildsTheBasicShapes)
{
    // A rounded rectangle's radii are half its corner arcs: rx 5 gives arcs
    // 10 wide, starting 5 below the top on the left edge.
    const GeneralPath rounded = ShapeOrigin::roundRectangle(0, 0, 100, 50, 5, 4).buildOutline();
    EXPECT_EQ(rounded, ShapeBuilder::roundRectangle(0, 0, 100, 50, 10, 8));
    // The outline starts on the left edge, ry 4 below the top, and its third segment ends on the
    // bottom edge, rx 5 in from the left.
    EXPECT_EQ(rounded.segment(0).endPoint(), QPointF(0, 4));
    EXPECT_EQ(rounded.segment(2).endPoint(), QPointF(5, 50));

    // The origin takes centre and radii, the builder corner and size: 50 - 20 = 30, 40 - 10 = 30,
    // then 2 * 20 = 40 and 2 * 10 = 20.
    EXPECT_EQ(ShapeOrigin::ellipse(50, 40, 20, 10).buildOutline(), ShapeBuilder::ellipse(30, 30, 40, 20));
    EXPECT_EQ(ShapeOrigin::arc(50, 40, 20, 10, 0, 90, ShapeBuilder::ARC_PIE).buildOutline(),
              ShapeBuilder::arc(30, 30, 40, 20, 0, 90, ShapeBuilder::ARC_PIE));
    // An arc type that is none of the known ones falls back to open.
    EXPECT_EQ(ShapeOrigin::arc(0, 0, 1, 1, 0, 90, 7).arcType(), ShapeBuilder::ARC_OPEN);
    EXPECT_EQ(ShapeOrigin::rectangle(1, 2, 3, 4).buildOutline(), ShapeBuilder::rectangle(1, 2, 3, 4));
    EXPECT_EQ(ShapeOrigin::line(1, 2, 3, 4).buildOutline(), ShapeBuilder::line(1, 2, 3, 4));
    EXPECT_TRUE(ShapeOrigin().buildOutline().isEmpty());
}

TEST(ShapeOrigin, KeptBesideTheOutlineUntilItIsReplaced)
{
    const ShapeOrigin origin = ShapeOrigin::ellipse(50, 40, 20, 10);
    XShape shape;
    shape.setShape(origin.buildOutline(), origin);
    EXPECT_EQ(shape.getShapeOrigin(), origin);

    // Transforms, winding and copies keep it.
    shape.setTransform(TransformUtil::translation(5, 5));
    shape.setWindingRule(GeneralPath::WIND_EVEN_ODD);
    EXPECT_EQ(shape.getShapeOrigin(), origin);
    const auto copy = std::dynamic_pointer_cast<XShape>(shape.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getShapeOrigin(), origin);

    // New segments make it a general path.
    GeneralPath edited = shape.getShape();
    edited.lineTo(0, 0);
    // Setting a shape without an origin drops the old one, since the edited segments no longer
    // match it. The clone holds its own origin and keeps the ellipse.
    shape.setShape(edited);
    EXPECT_TRUE(shape.getShapeOrigin().isGeneral());
    EXPECT_EQ(copy->getShapeOrigin(), origin);
}

} // namespace
