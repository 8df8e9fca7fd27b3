/*
 * Checks how a TextPathRecord keeps its start offset between 0 and 1 and how textAlongPath sets
 * glyphs on an outline. The offset is a fraction of the path's length. The paths with an outline
 * are straight lines, so a start position can be worked out by hand, and the remaining expected
 * values are measured with TextEngine in the same font.
 */
#include "util/TextEngine.h"
#include "xcomponent/TextPathRecord.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const TextFont Sans16(QStringLiteral("Liberation Sans"), false, false, 16.0f);

GeneralPath line(QPointF from, QPointF to)
{
    GeneralPath path;
    path.moveTo(from);
    path.lineTo(to);
    return path;
}

} // namespace

TEST(TextPathRecord, ClampsTheStartOffset)
{
    const GeneralPath path = line({0, 0}, {10, 0});
    EXPECT_FLOAT_EQ(TextPathRecord(path, -0.5f).getStartOffset(), 0.0f);
    EXPECT_FLOAT_EQ(TextPathRecord(path, 1.5f).getStartOffset(), 1.0f);
    EXPECT_FLOAT_EQ(TextPathRecord(path, 0.25f).getStartOffset(), 0.25f);
    // NaN compares false with every number, so a plain std::clamp would hand it back; the record
    // has to give 0 instead.
    EXPECT_FLOAT_EQ(TextPathRecord(path, std::numeric_limits<float>::quiet_NaN()).getStartOffset(), 0.0f);
    EXPECT_TRUE(TextPathRecord(path, 0.0f).hasPath());
    EXPECT_FALSE(TextPathRecord(GeneralPath(), 0.0f).hasPath());
}

TEST(TextPathRecord, SetsGlyphsAlongTheOutlineFromTheOffset)
{
    const TextPathRecord record(line({0, 0}, {200, 0}), 0.5f);
    const GeneralPath shape = record.textAlongPath({QStringLiteral("abc")}, Sans16);
    EXPECT_EQ(shape.getWindingRule(), GeneralPath::WIND_NON_ZERO);
    const QRectF ink = shape.getTightBounds();
    // Half of the 200 long line is x = 100; the tolerance leaves room for the space in front of
    // the "a".
    EXPECT_NEAR(ink.left(), 100.0, 2.0);
    // On a straight line the glyphs stand as plain text does.
    const QRectF plain = TextEngine::glyphOutline(Sans16, QStringLiteral("abc"), QPointF(100.0, 0.0)).getTightBounds();
    EXPECT_NEAR(ink.left(), plain.left(), 0.01);
    EXPECT_NEAR(ink.right(), plain.right(), 0.01);
    EXPECT_NEAR(ink.top(), plain.top(), 0.01);
    EXPECT_NEAR(ink.bottom(), plain.bottom(), 0.01);
}

TEST(TextPathRecord, LeavesOutGlyphsThatPassTheEnd)
{
    const TextPathRecord record(line({0, 0}, {200, 0}), 0.95f);
    const GeneralPath shape = record.textAlongPath({QStringLiteral("abc")}, Sans16);
    // The same letters laid out as a plain line give the advances and pen positions that the
    // limits below are worked out from.
    const GlyphRun run = TextEngine::layoutLine(Sans16, QStringLiteral("abc"));
    // Only "a" has its midpoint before 200.
    ASSERT_LT(190.0 + run.glyphAdvance(0) / 2.0, 200.0);
    // 0.95 × 200 = 190 is where the text starts, and "b" stands at 190 plus its place in the run.
    // Both asserts test the font's own widths, so a font with other widths stops the test here.
    ASSERT_GT(190.0 + run.glyphPosition(1).x() + run.glyphAdvance(1) / 2.0, 200.0);
    const QRectF ink = shape.getTightBounds();
    EXPECT_NEAR(ink.left(), 190.0, 2.0);
    EXPECT_LT(ink.right(), 190.0 + run.glyphAdvance(0) + 0.5);

    // The text starts where the line ends, so even the first glyph has its midpoint past the end
    // and the shape stays empty.
    const TextPathRecord atEnd(line({0, 0}, {200, 0}), 1.0f);
    EXPECT_TRUE(atEnd.textAlongPath({QStringLiteral("abc")}, Sans16).isEmpty());
}

TEST(TextPathRecord, TurnsGlyphsToThePathsDirectionAndJoinsLines)
{
    // Going down the page, the glyphs' tops face towards +x.
    const TextPathRecord down(line({0, 0}, {0, 300}), 0.0f);
    const QRectF ink = down.textAlongPath({QStringLiteral("ab"), QStringLiteral("cd")}, Sans16).getTightBounds();
    EXPECT_GT(ink.right(), 9.0);
    EXPECT_GT(ink.left(), -4.5) << "descent only on the -x side";
    // The two strings are expected one after the other on the same path with a single blank
    // between them, not as two rows.
    const qreal joined = TextEngine::advance(Sans16, QStringLiteral("ab cd"));
    EXPECT_NEAR(ink.bottom(), joined, 2.0);
    EXPECT_LT(ink.top(), 2.0);

    const TextPathRecord empty(GeneralPath(), 0.0f);
    EXPECT_TRUE(empty.textAlongPath({QStringLiteral("ab")}, Sans16).isEmpty());
}
