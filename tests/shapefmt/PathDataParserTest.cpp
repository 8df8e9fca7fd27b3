#include "format/PathDataParser.h"
#include "format/PathDataWriter.h"
#include "util/FormatException.h"

#include <gtest/gtest.h>

#include <QPainterPath>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

QString written(const QString &pathData)
{
    return PathDataWriter::pathData(PathDataParser::parsePath(pathData));
}

struct PathCase {
    const char *data;
    const char *segments;
};

class PathDataTable : public testing::TestWithParam<PathCase>
{
};

TEST_P(PathDataTable, ReadsSegments)
{
    const PathCase &c = GetParam();
    EXPECT_EQ(written(QString::fromLatin1(c.data)), QString::fromLatin1(c.segments)) << c.data;
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, PathDataTable,
    testing::Values(
        // Pairs after a move are lines, absolute and relative.
        PathCase{"M10 10 20 20", "M 10.0 10.0 L 20.0 20.0 "},
        PathCase{"m10 10 5 0 0 5", "M 10.0 10.0 L 15.0 10.0 L 15.0 15.0 "},
        PathCase{"10 10 20 20", "M 10.0 10.0 L 20.0 20.0 "},
        PathCase{"M10 10 L20 20 30 30", "M 10.0 10.0 L 20.0 20.0 L 30.0 30.0 "},
        PathCase{"m10 10 l5 0", "M 10.0 10.0 L 15.0 10.0 "},
        // Numbers end at a sign, a second point or a letter.
        PathCase{"M0,0L10-5", "M 0.0 0.0 L 10.0 -5.0 "},
        PathCase{"M0 0L1e-2 0", "M 0.0 0.0 L 0.01 0.0 "},
        PathCase{"M1E+1-2", "M 10.0 -2.0 "},
        PathCase{"M.5.5L1,1", "M 0.5 0.5 L 1.0 1.0 "},
        PathCase{"M0.5.5.5.5", "M 0.5 0.5 L 0.5 0.5 "},
        PathCase{"  M 1 , 2\t\r\nL 3,4 ", "M 1.0 2.0 L 3.0 4.0 "},
        // Horizontal and vertical lines.
        PathCase{"M1 2 H5 V7 h1 v1", "M 1.0 2.0 L 5.0 2.0 L 5.0 7.0 L 6.0 7.0 L 6.0 8.0 "},
        // Smooth curves reflect only after their own kind.
        PathCase{"M0 0 C0 10 10 10 10 0 S20 -10 20 0",
                 "M 0.0 0.0 C 0.0 10.0 10.0 10.0 10.0 0.0 C 10.0 -10.0 20.0 -10.0 20.0 0.0 "},
        PathCase{"m0 0 c0 10 10 10 10 0 s10 -10 10 0",
                 "M 0.0 0.0 C 0.0 10.0 10.0 10.0 10.0 0.0 C 10.0 -10.0 20.0 -10.0 20.0 0.0 "},
        PathCase{"M0 0 L10 0 S20 10 20 0", "M 0.0 0.0 L 10.0 0.0 C 10.0 0.0 20.0 10.0 20.0 0.0 "},
        PathCase{"M0 0 Q5 10 10 0 T20 0", "M 0.0 0.0 Q 5.0 10.0 10.0 0.0 Q 15.0 -10.0 20.0 0.0 "},
        PathCase{"M0 0 q5 10 10 0 t10 0 t10 0",
                 "M 0.0 0.0 Q 5.0 10.0 10.0 0.0 Q 15.0 -10.0 20.0 0.0 Q 25.0 10.0 30.0 0.0 "},
        PathCase{"M0 0 C0 10 10 10 10 0 T20 0", "M 0.0 0.0 C 0.0 10.0 10.0 10.0 10.0 0.0 Q 10.0 0.0 20.0 0.0 "},
        PathCase{"M0 0 Q5 10 10 0 S20 10 20 0", "M 0.0 0.0 Q 5.0 10.0 10.0 0.0 C 10.0 0.0 20.0 10.0 20.0 0.0 "},
        // A close forgets the control point and goes back to the start.
        PathCase{"M0 0 C0 10 10 10 10 0 Z S5 5 5 0",
                 "M 0.0 0.0 C 0.0 10.0 10.0 10.0 10.0 0.0 Z C 0.0 0.0 5.0 5.0 5.0 0.0 "},
        PathCase{"M10 10 L20 10 Z m5 5 l1 0", "M 10.0 10.0 L 20.0 10.0 Z M 15.0 15.0 L 16.0 15.0 "},
        PathCase{"M10 10 L20 10 z l0 5", "M 10.0 10.0 L 20.0 10.0 Z L 10.0 15.0 "},
        // Other characters where a command is expected are passed over.
        PathCase{"M0 0 # L10 10", "M 0.0 0.0 L 10.0 10.0 "},
        // A zero radius is a line; an arc to its own start is nothing.
        PathCase{"M0 0 A0 5 0 0 1 10 0", "M 0.0 0.0 L 10.0 0.0 "},
        PathCase{"M0 0 A5 5 0 0 1 0 0 L1 1", "M 0.0 0.0 L 1.0 1.0 "},
        PathCase{"", ""}));

struct FailureCase {
    const char *data;
};

class PathDataFailures : public testing::TestWithParam<FailureCase>
{
};

TEST_P(PathDataFailures, AreInvalidPathData)
{
    const QString data = QString::fromLatin1(GetParam().data);
    try {
        PathDataParser::parsePath(data);
        ADD_FAILURE() << "read " << GetParam().data;
    } catch (const FormatException &failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("invalid path data.")) << GetParam().data;
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, PathDataFailures,
                         testing::Values(FailureCase{"M10 10 L20 x"}, FailureCase{"M10 10 L"},
                                         FailureCase{"M10"}, FailureCase{"L10 10"}, FailureCase{"Z"},
                                         FailureCase{"M0 0 Z 5 5"}, FailureCase{"M1e39 0"},
                                         FailureCase{"M0 0 L1e308 0 l1e308 0"}, FailureCase{"M NaN 0"},
                                         FailureCase{"M0 0 A5 5 0 2"}, FailureCase{"M0 0 L. 5"},
                                         FailureCase{"M0 0 A3e38 3e38 0 1 1 3e38 0"}));

QRectF arcBounds(const QString &data)
{
    return PathDataParser::parsePath(data).getTightBounds();
}

TEST(PathDataArcs, FlagsAreSingleDigits)
{
    // Flags 1 and 1, then the end point 10 0: one arc, a half circle above
    // the chord (sweep 1 turns toward positive angles, upward on screen
    // from the left end).
    const GeneralPath path = PathDataParser::parsePath(QStringLiteral("M0 0a5 5 0 1110 0"));
    ASSERT_GE(path.segmentCount(), 2);
    for (qsizetype i = 1; i < path.segmentCount(); ++i)
        EXPECT_EQ(path.segmentType(i), GeneralPath::SEG_CUBICTO);
    EXPECT_EQ(path.getCurrentPoint(), QPointF(10, 0));
    const QRectF bounds = path.getTightBounds();
    EXPECT_NEAR(bounds.top(), -5.0, 0.01);
    EXPECT_NEAR(bounds.bottom(), 0.0, 0.01);

    const QRectF below = arcBounds(QStringLiteral("M0 0a5 5 0 1010 0"));
    EXPECT_NEAR(below.top(), 0.0, 0.01);
    EXPECT_NEAR(below.bottom(), 5.0, 0.01);
}

TEST(PathDataArcs, LargeArcFlagChoosesTheLongWayRound)
{
    // Radius 10 over a chord of 10: the small arc rises 10 - sqrt(75), the
    // large one 10 + sqrt(75).
    const double rise = std::sqrt(75.0);
    EXPECT_NEAR(arcBounds(QStringLiteral("M0 0 A10 10 0 0 1 10 0")).height(), 10.0 - rise, 0.02);
    EXPECT_NEAR(arcBounds(QStringLiteral("M0 0 A10 10 0 1 1 10 0")).height(), 10.0 + rise, 0.02);
    EXPECT_NEAR(arcBounds(QStringLiteral("M0 0 A10 10 0 1 0 10 0")).height(), 10.0 + rise, 0.02);
    // The large arc of sweep 1 hangs above the chord, of sweep 0 below.
    EXPECT_LT(arcBounds(QStringLiteral("M0 0 A10 10 0 1 1 10 0")).top(), -18.0);
    EXPECT_GT(arcBounds(QStringLiteral("M0 0 A10 10 0 1 0 10 0")).bottom(), 18.0);
}

TEST(PathDataArcs, RadiiTooSmallAreScaledUp)
{
    // Radius 1 cannot span 10: it becomes 5, a half circle.
    const QRectF bounds = arcBounds(QStringLiteral("M0 0 A1 1 0 0 1 10 0"));
    EXPECT_NEAR(bounds.width(), 10.0, 0.01);
    EXPECT_NEAR(bounds.height(), 5.0, 0.01);
    // Negative radii count by their size.
    EXPECT_NEAR(arcBounds(QStringLiteral("M0 0 A-5 -5 0 0 1 10 0")).height(), 5.0, 0.01);
}

TEST(PathDataArcs, RotatedEllipseEndsExactlyAndStaysOnTheEllipse)
{
    // An ellipse of radii 20 and 10 turned by 90 degrees: its long axis is
    // vertical. From its top to its bottom through the right.
    const GeneralPath path = PathDataParser::parsePath(QStringLiteral("M0 -20 A20 10 90 0 1 0 20"));
    EXPECT_EQ(path.getCurrentPoint(), QPointF(0, 20));
    const QRectF bounds = path.getTightBounds();
    EXPECT_NEAR(bounds.left(), 0.0, 0.01);
    EXPECT_NEAR(bounds.right(), 10.0, 0.01);
    // Every piece is at most a quarter turn: a half ellipse takes two.
    EXPECT_EQ(path.segmentCount(), 3);
    // The curve stays within a small fraction of the true ellipse.
    const QPainterPath painted = path.toPainterPath();
    for (int i = 0; i <= 20; ++i) {
        const QPointF p = painted.pointAtPercent(i / 20.0);
        const double e = (p.x() / 10.0) * (p.x() / 10.0) + (p.y() / 20.0) * (p.y() / 20.0);
        EXPECT_NEAR(e, 1.0, 0.002) << i;
    }
}

TEST(PathDataParser, StartsNonZero)
{
    EXPECT_EQ(PathDataParser::parsePath(QStringLiteral("M0 0 L1 1 Z")).getWindingRule(),
              GeneralPath::WIND_NON_ZERO);
}

TEST(PathDataParser, ReadsInParallel)
{
    // Each call keeps its own position: texts read on several threads at
    // once come out whole.
    const QString a = QStringLiteral("M0 0 L1 1 L2 2 L3 3 L4 4 L5 5 L6 6 L7 7 L8 8 L9 9");
    const QString b = QStringLiteral("m5 5 h1 v1 h1 v1 h1 v1 h1 v1 h1 v1 h1 v1");
    const QString expectedA = written(a);
    const QString expectedB = written(b);
    std::atomic<int> mismatches = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                const bool first = (i + t) % 2 == 0;
                if (written(first ? a : b) != (first ? expectedA : expectedB))
                    ++mismatches;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

} // namespace
