#include "action/GridOrderComparator.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

// A rectangle whose hit bounds (its outline stroked 1 wide) are (x, y, w, h).
XComponentPtr box(int x, int y, int w, int h)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(0.0, 0.0, w - 2, h - 2));
    shape->setTransform(QTransform::fromTranslate(x + 1, y + 1));
    return shape;
}

} // namespace

TEST(GridOrderComparatorTest, HigherCentresComeFirstThenTheHorizontalOnesDecide)
{
    struct Case {
        QRect a, b;
        int want;
    };
    const Case cases[] = {
        {{10, 10, 20, 20}, {10, 10, 20, 20}, 0},
        {{10, 10, 20, 20}, {0, 50, 20, 20}, -1},
        {{50, 10, 20, 20}, {0, 10, 20, 20}, 1},
        {{0, 10, 20, 20}, {50, 10, 20, 20}, -1},
        // The same centre with other bounds: not equal, so a goes after.
        {{0, 0, 20, 20}, {5, 5, 10, 10}, 1},
        // Centres by integer halves: 11 / 2 is 5.
        {{0, 0, 10, 11}, {0, 1, 10, 8}, 1},
        // Negative coordinates: -5 + 11 / 2 = 0, -5 + 9 / 2 = -1.
        {{-5, -5, 10, 9}, {-5, -5, 10, 11}, -1},
        {{-5, -5, 10, 11}, {-5, -5, 10, 9}, 1},
    };
    for (const Case &entry : cases) {
        const XComponentPtr a = box(entry.a.x(), entry.a.y(), entry.a.width(), entry.a.height());
        const XComponentPtr b = box(entry.b.x(), entry.b.y(), entry.b.width(), entry.b.height());
        ASSERT_EQ(a->getHitBounds(), entry.a);
        EXPECT_EQ(GridOrderComparator::compare(*a, *b), entry.want) << entry.a.x() << "," << entry.a.y();
    }
}

TEST(GridOrderComparatorTest, ConflictingAnswersStillSortToAPermutation)
{
    // A lower object left of a higher one comes first either way round.
    const XComponentPtr a = box(0, 100, 10, 10);
    const XComponentPtr b = box(100, 0, 10, 10);
    EXPECT_EQ(GridOrderComparator::compare(*a, *b), -1);
    EXPECT_EQ(GridOrderComparator::compare(*b, *a), -1);

    // Equal bounds keep their order.
    const XComponentPtr twin1 = box(5, 5, 10, 10);
    const XComponentPtr twin2 = box(5, 5, 10, 10);
    XComponentList twins{twin2, twin1};
    GridOrderComparator::sort(twins);
    EXPECT_EQ(twins, (XComponentList{twin2, twin1}));

    QRandomGenerator random(66);
    XComponentList list;
    for (int i = 0; i < 2000; ++i)
        list.append(box(random.bounded(-500, 500), random.bounded(-500, 500), random.bounded(3, 60),
                        random.bounded(3, 60)));
    XComponentList sorted = list;
    GridOrderComparator::sort(sorted);
    ASSERT_EQ(sorted.size(), list.size());
    QSet<const XComponent *> seen;
    for (const XComponentPtr &object : std::as_const(sorted))
        seen.insert(object.get());
    EXPECT_EQ(seen.size(), list.size());
    for (const XComponentPtr &object : std::as_const(list))
        EXPECT_TRUE(seen.contains(object.get()));

    // Rows of distinct heights whose objects grow to the right sort into
    // reading order whatever the start.
    XComponentList grid;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            grid.append(box(column * 30 + row * 200, row * 40, 20, 20));
    XComponentList shuffled{grid.rbegin(), grid.rend()};
    GridOrderComparator::sort(shuffled);
    EXPECT_EQ(shuffled, grid);
}
