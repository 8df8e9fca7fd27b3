#include "util/ViewBoxFitter.h"

#include <gtest/gtest.h>

namespace {

QPointF mapped(const QTransform &t, double x, double y)
{
    return t.map(QPointF(x, y));
}

} // namespace

TEST(ViewBoxFitterTest, AlignmentsPlaceTheBoxInTheViewport)
{
    const QRectF wide(0, 0, 100, 50);
    const struct {
        const char *aspect;
        QPointF topLeft;
        QPointF bottomRight;
    } cases[] = {
        // Meet: scale 2, the box 200 x 100 placed vertically.
        {"", {0, 50}, {200, 150}},
        {"xMidYMid meet", {0, 50}, {200, 150}},
        {"XMIDYMIN", {0, 0}, {200, 100}},
        {"xMinYMax", {0, 100}, {200, 200}},
        {"defer xMaxYMid", {0, 50}, {200, 150}},
        // Slice: scale 4, the box 400 x 200 placed horizontally.
        {"xMinYMin slice", {0, 0}, {400, 200}},
        {"xMidYMid slice", {-100, 0}, {300, 200}},
        {"xMaxYMax SLICE", {-200, 0}, {200, 200}},
        // None: each axis on its own.
        {"none", {0, 0}, {200, 200}},
    };
    for (const auto &c : cases) {
        const QTransform t = ViewBoxFitter::fit(wide, 200, 200, QString::fromLatin1(c.aspect));
        EXPECT_EQ(mapped(t, 0, 0), c.topLeft) << c.aspect;
        EXPECT_EQ(mapped(t, 100, 50), c.bottomRight) << c.aspect;
    }
}

TEST(ViewBoxFitterTest, TheBoxCornerMovesToTheOrigin)
{
    // A tall box in a wide viewport: scaled by the heights and centred.
    const QTransform t = ViewBoxFitter::fit(QRectF(10, 20, 50, 100), 200, 100, QString());
    EXPECT_EQ(mapped(t, 10, 20), QPointF(75, 0));
    EXPECT_EQ(mapped(t, 60, 120), QPointF(125, 100));
    // A viewport side that is not above 0 is the box's own.
    const QTransform own = ViewBoxFitter::fit(QRectF(10, 20, 50, 100), 0, -1, QString());
    EXPECT_EQ(mapped(own, 10, 20), QPointF(0, 0));
    EXPECT_EQ(mapped(own, 60, 120), QPointF(50, 100));
    EXPECT_TRUE(ViewBoxFitter::fit(QRectF(0, 0, 0, 10), 10, 10, QString()).isIdentity());
}
