/*
 * Checks a set of guide positions along one axis together with the outline built from them. The
 * tests change positions, length or orientation and then read back the positions or, through
 * lines(), the outline that has to follow them. The two ways in have different limits: stored
 * positions given to the constructor are cut at 50, while clicks through toggleGuideAt stop adding
 * at 49.
 */
#include "page/GuideLineSet.h"

#include <gtest/gtest.h>

namespace {

// The outline's lines as (x1, y1, x2, y2).
QList<QList<double>> lines(const GuideLineSet &set)
{
    QList<QList<double>> result;
    const GeneralPath &outline = set.getOutline();
    // Each guide takes two segments, a start point and a line to its end, so the loop steps by two
    // and reads them as a pair. An empty outline gives an empty list.
    for (qsizetype i = 0; i + 1 < outline.segmentCount(); i += 2) {
        const QPointF from = outline.segment(i).endPoint();
        const QPointF to = outline.segment(i + 1).endPoint();
        result << QList<double>{from.x(), from.y(), to.x(), to.y()};
    }
    return result;
}

} // namespace

TEST(GuideLineSet, FreshSetAndStoredPositions)
{
    const GuideLineSet fresh(GuideLineSet::DEFAULT_LENGTH, true);
    EXPECT_EQ(fresh.getLength(), 300);
    EXPECT_FALSE(fresh.hasGuides());
    EXPECT_TRUE(fresh.getOutline().isEmpty());
    EXPECT_EQ(fresh.getOutline().getWindingRule(), GeneralPath::WIND_NON_ZERO);

    QList<int> many;
    for (int i = 0; i < 60; ++i)
        many << i * 10;
    const GuideLineSet stored(60, many, false);
    EXPECT_EQ(stored.getCount(), 50);
    EXPECT_EQ(stored.getPositions(), many.first(50));
    EXPECT_EQ(stored.getLength(), 300);
    EXPECT_EQ(lines(stored).at(1), (QList<double>{0, 10, 300, 10}));

    // A count beyond the positions given takes what is there; a negative one none.
    EXPECT_EQ(GuideLineSet(5, {1, 2}, true).getCount(), 2);
    EXPECT_EQ(GuideLineSet(-1, {1, 2}, true).getCount(), 0);
    EXPECT_EQ(GuideLineSet(1, {7, 8}, true).getPositions(), QList<int>{7});
}

TEST(GuideLineSet, OutlineFollowsLengthAndOrientation)
{
    GuideLineSet set(2, {10, 40}, true);
    // setLength stores one less than it is given, here 100 for 101, while the constructor takes
    // its length as it is, as the 200 in the toggle test shows.
    set.setLength(101);
    EXPECT_EQ(set.getLength(), 100);
    EXPECT_EQ(lines(set), (QList<QList<double>>{{10, 0, 10, 100}, {40, 0, 40, 100}}));
    set.setVertical(false);
    EXPECT_EQ(lines(set), (QList<QList<double>>{{0, 10, 100, 10}, {0, 40, 100, 40}}));
}

TEST(GuideLineSet, ToggleAddsOrRemovesAndAnswersTheRepaintRectangle)
{
    GuideLineSet vertical(200, true);
    // The rectangle starts 4 before the click and runs the full length: 50 - 4 = 46, width 8,
    // height 200.
    EXPECT_EQ(vertical.toggleGuideAt(50), QRect(46, 0, 8, 200));
    EXPECT_EQ(vertical.getPositions(), QList<int>{50});
    EXPECT_EQ(lines(vertical), (QList<QList<double>>{{50, 0, 50, 200}}));
    // Within 1 removes it, answering the rectangle at the clicked position.
    EXPECT_EQ(vertical.toggleGuideAt(51), QRect(47, 0, 8, 200));
    EXPECT_FALSE(vertical.hasGuides());
    EXPECT_TRUE(vertical.getOutline().isEmpty());
    // Two away adds a second guide.
    vertical.toggleGuideAt(50);
    vertical.toggleGuideAt(52);
    EXPECT_EQ(vertical.getPositions(), (QList<int>{50, 52}));
    // Only the first guide within 1 goes.
    vertical.toggleGuideAt(51);
    EXPECT_EQ(vertical.getPositions(), QList<int>{52});

    GuideLineSet horizontal(300, false);
    // A horizontal set swaps the axes: 20 - 4 = 16 is now the top, and the length is the width.
    EXPECT_EQ(horizontal.toggleGuideAt(20), QRect(0, 16, 300, 8));
}

TEST(GuideLineSet, AClickAddsAtMostFortyNineGuides)
{
    GuideLineSet set(1000, true);
    // Steps of 10 keep the clicks apart; a click within 1 of an existing guide would remove it
    // instead of adding one.
    for (int i = 0; i < 49; ++i)
        ASSERT_TRUE(set.toggleGuideAt(i * 10).has_value());
    EXPECT_EQ(set.toggleGuideAt(900), std::nullopt);
    EXPECT_EQ(set.getCount(), 49);
    // Removing still works at the limit.
    EXPECT_TRUE(set.toggleGuideAt(0).has_value());
    EXPECT_EQ(set.getCount(), 48);

    // A stored set of 50 refuses additions too, and still removes.
    QList<int> fifty;
    for (int i = 0; i < 50; ++i)
        fifty << i * 10;
    GuideLineSet stored(50, fifty, true);
    EXPECT_EQ(stored.toggleGuideAt(900), std::nullopt);
    EXPECT_TRUE(stored.toggleGuideAt(10).has_value());
    EXPECT_EQ(stored.getCount(), 49);
}

TEST(GuideLineSet, RemoveNearTakesEveryGuideWithinOne)
{
    GuideLineSet set(5, {9, 10, 11, 12, 8}, true);
    set.removeGuidesNear(10);
    // 9, 10 and 11 lie within 1 of 10 and go; 12 and 8 are two away and stay in their order.
    EXPECT_EQ(set.getPositions(), (QList<int>{12, 8}));
    EXPECT_EQ(lines(set).size(), 2);
    set.removeGuidesNear(100);
    EXPECT_EQ(set.getCount(), 2);
}

TEST(GuideLineSet, PositionsAreACopy)
{
    GuideLineSet set(1, {5}, true);
    QList<int> positions = set.getPositions();
    positions << 9;
    EXPECT_EQ(set.getCount(), 1);
}
