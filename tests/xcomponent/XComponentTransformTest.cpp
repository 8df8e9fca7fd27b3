/*
 * Applies XComponent's transform operations to a fresh 100 by 50 rectangle and compares the
 * resulting matrix number by number. The table of cases feeds one parameterised test, which runs a
 * case's operation and checks its matrix. Two further tests look at the effect on the page: that a
 * pivot stays put, and that bounds and hit tests follow the transform.
 */
#include "TestElements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Fields stand in the order of QTransform's constructor, so x' = m11 x + m21 y + dx and y' = m12 x
// + m22 y + dy.
struct Matrix
{
    double m11, m12, m21, m22, dx, dy;
};

void expectExactly(const QTransform &t, const Matrix &m)
{
    // Compared without a tolerance, so a quarter turn must give true zeros and ones and not the
    // tiny remainder a cosine leaves.
    EXPECT_EQ(t.m11(), m.m11);
    EXPECT_EQ(t.m12(), m.m12);
    EXPECT_EQ(t.m21(), m.m21);
    EXPECT_EQ(t.m22(), m.m22);
    EXPECT_EQ(t.dx(), m.dx);
    EXPECT_EQ(t.dy(), m.dy);
    // Covers the projective part, which the six numbers above do not include.
    EXPECT_TRUE(t.isAffine());
}

struct TransformCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    std::function<void(XComponent &)> operation;
    Matrix expected;
};

class XComponentTransformTest : public ::testing::TestWithParam<TransformCase>
{
};

TEST_P(XComponentTransformTest, GivesExactMatrix)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    GetParam().operation(*element);
    expectExactly(element->getTransform(), GetParam().expected);
}

// At namespace scope, so the lambdas below can use it without a capture.
const double halfPi = std::numbers::pi / 2.0;

INSTANTIATE_TEST_SUITE_P(
    Operations, XComponentTransformTest,
    ::testing::Values(
        // x' = -y + 80, y' = x + 10
        TransformCase{"translateThenQuarterTurnAbout",
                      [](XComponent &e) {
                          e.translate(10, 20);
                          // The pivot is a page point: a translated point (x + 10, y + 20) turned
                          // about (50, 50) lands at (100 - (y + 20), x + 10).
                          e.rotateAbout(halfPi, 50, 50);
                      },
                      {0, 1, -1, 0, 80, 10}},
        TransformCase{"scaleAboutZeroX",
                      [](XComponent &e) {
                          e.translate(10, 20);
                          // A zero factor makes the whole call do nothing; even the factor 2 for y
                          // is not applied.
                          e.scaleAbout(0, 2, 5, 5);
                      },
                      {1, 0, 0, 1, 10, 20}},
        TransformCase{"scaleAboutZeroY",
                      [](XComponent &e) {
                          e.translate(10, 20);
                          e.scaleAbout(2, 0, 5, 5);
                      },
                      {1, 0, 0, 1, 10, 20}},
        // x' = x + 0.5 y - 2.5
        TransformCase{"shearAbout", [](XComponent &e) { e.shearAbout(0.5, 0, 5, 5); },
                      {1, 0, 0.5, 1, -2.5, 0}},
        TransformCase{"flipHorizontal", [](XComponent &e) { e.flipHorizontal(10, 0); },
                      {-1, 0, 0, 1, 20, 0}},
        TransformCase{"flipVertical", [](XComponent &e) { e.flipVertical(0, 10); },
                      {1, 0, 0, -1, 0, 20}},
        // About the transform's translation point (10, 20).
        TransformCase{"scaleAboutTranslation",
                      [](XComponent &e) {
                          e.translate(10, 20);
                          // The own origin lies on the page at (10, 20) and stays there, so dx and
                          // dy are unchanged. The same holds for rotate() and shear().
                          e.scale(2, 3);
                      },
                      {2, 0, 0, 3, 10, 20}},
        TransformCase{"rotateAboutTranslation",
                      [](XComponent &e) {
                          e.translate(10, 20);
                          e.rotate(halfPi);
                      },
                      {0, 1, -1, 0, 10, 20}},
        TransformCase{"shearAboutTranslation",
                      [](XComponent &e) {
                          e.translate(10, 20);
                          e.shear(0, 0.5);
                      },
                      {1, 0.5, 0, 1, 10, 20}},
        TransformCase{"setTransformNone",
                      [](XComponent &e) {
                          e.translate(10, 20);
                          // No transform means the identity, so the earlier translation is gone.
                          e.setTransform(std::nullopt);
                      },
                      {1, 0, 0, 1, 0, 0}},
        TransformCase{"setTransformValues",
                      [](XComponent &e) { e.setTransformValues(QTransform(1, 2, 3, 4, 5, 6)); },
                      {1, 2, 3, 4, 5, 6}}),
    [](const ::testing::TestParamInfo<TransformCase> &info) { return info.param.name; });

TEST(XComponentTransform, QuarterTurnKeepsThePivotOnThePage)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    element->translate(10, 20);
    // The own point (40, 30) lies on the page at (50, 50) and stays there.
    EXPECT_EQ(element->getTransform().map(QPointF(40, 30)), QPointF(50, 50));
    element->rotateAbout(halfPi, 50, 50);
    EXPECT_EQ(element->getTransform().map(QPointF(40, 30)), QPointF(50, 50));
}

TEST(XComponentTransform, OperationsRefreshThePageOutline)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    element->translate(200, 0);
    EXPECT_EQ(element->getBounds2D(), QRectF(200, 0, 100, 50));
    // Inside the rectangle's old place, so an outline kept from before the move would be hit here.
    EXPECT_FALSE(element->intersectsPoint(50, 25));
    EXPECT_TRUE(element->intersectsPoint(250, 25));
    element->rotateAbout(halfPi, 200, 0);
    // Turned about (200, 0), x' = 200 - y and y' = x - 200. The outline was already queried above,
    // so a stale copy of it would show up here.
    EXPECT_EQ(element->getHitBounds(), QRect(150, 0, 50, 100));
}

} // namespace
