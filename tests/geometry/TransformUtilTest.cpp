/*
 * Checks the TransformUtil helpers that build elementary transforms, change a QTransform in place
 * or join two of them, and the mapping of a float path to a double one. Two things are pinned
 * down: which operand of a concatenation acts on a point first, and that quarter turns hold exact
 * zeros and ones. Matrices are therefore compared with exact equality, and a tolerance is used
 * only for general angles and factors.
 */
#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// [m00 m01 m02; m10 m11 m12] of a transform, compared exactly.
void expectMatrix(const QTransform &t, double m00, double m01, double m02, double m10, double m11, double m12)
{
    // QTransform computes x' = m11 * x + m21 * y + dx, so its indices are swapped against the row
    // and column order of the parameters: m01 is checked against m21, and m10 against m12.
    EXPECT_EQ(t.m11(), m00);
    EXPECT_EQ(t.m21(), m01);
    EXPECT_EQ(t.dx(), m02);
    EXPECT_EQ(t.m12(), m10);
    EXPECT_EQ(t.m22(), m11);
    EXPECT_EQ(t.dy(), m12);
}

} // namespace

TEST(TransformUtil, PreConcatenatedQuarterTurnIsExact)
{
    QTransform t = TransformUtil::translation(10, 20);
    TransformUtil::preConcatenate(t, TransformUtil::rotation(std::numbers::pi / 2, 50, 50));
    expectMatrix(t, 0, -1, 80, 1, 0, 10);
    // The translation acts first and takes (40, 30) to (50, 50), the centre of the turn, which
    // stays where it is.
    EXPECT_EQ(t.map(QPointF(40, 30)), QPointF(50, 50));
}

TEST(TransformUtil, ConcatenateAppliesTheArgumentFirst)
{
    // a = scale 2, b = translate (10, 0): "b first" maps (1, 0) to (22, 0); "a first" to (12, 0).
    QTransform a = TransformUtil::scaling(2, 2);
    TransformUtil::concatenate(a, TransformUtil::translation(10, 0));
    EXPECT_EQ(a.map(QPointF(1, 0)), QPointF(22, 0));
    // concatenate has changed a in place, so the other order needs a fresh scale.
    QTransform c = TransformUtil::scaling(2, 2);
    TransformUtil::preConcatenate(c, TransformUtil::translation(10, 0));
    EXPECT_EQ(c.map(QPointF(1, 0)), QPointF(12, 0));
}

TEST(TransformUtil, RotationsAreExactAtQuarterTurns)
{
    struct Case {
        double theta;
        double cos, sin;
    };
    const double pi = std::numbers::pi;
    // The cosine of the double nearest to pi / 2 is about 6e-17, not 0, so plain std::cos and
    // std::sin values would fail the exact comparison.
    const Case cases[] = {{pi / 2, 0, 1}, {pi, -1, 0}, {3 * pi / 2, 0, -1}, {-pi / 2, 0, -1}, {0, 1, 0}, {2 * pi, 1, 0}};
    for (const Case &c : cases) {
        expectMatrix(TransformUtil::rotation(c.theta), c.cos, -c.sin, 0, c.sin, c.cos, 0);
        // The in-place form concatenates exactly onto an existing transform.
        QTransform t = TransformUtil::translation(3, 4);
        // Unequal factors matter: a uniform scale commutes with a rotation and would hide a wrong
        // order.
        TransformUtil::scale(t, 2, 5);
        TransformUtil::rotate(t, c.theta);
        QTransform expected = TransformUtil::translation(3, 4);
        TransformUtil::concatenate(expected, TransformUtil::scaling(2, 5));
        TransformUtil::concatenate(expected, TransformUtil::rotation(c.theta));
        EXPECT_EQ(t, expected) << c.theta;
    }
    // Qt's own radians rotation leaves a residue the files would print.
    QTransform qt;
    qt.rotateRadians(pi / 2);
    EXPECT_NE(qt.m11(), 0.0);
}

TEST(TransformUtil, InPlaceHelpersMatchConcatenation)
{
    // The six entries are nonzero and all different, so mixing up two of them changes the mapped
    // probe.
    const QTransform base(1.5, 0.25, -0.5, 2.0, 7, -3);
    struct Case {
        const char *name;
        void (*apply)(QTransform &);
        QTransform elementary;
    };
    const Case cases[] = {
        {"translate", [](QTransform &t) { TransformUtil::translate(t, 4, -6); }, TransformUtil::translation(4, -6)},
        {"scale", [](QTransform &t) { TransformUtil::scale(t, 3, 0.5); }, TransformUtil::scaling(3, 0.5)},
        {"shear", [](QTransform &t) { TransformUtil::shear(t, 0.5, -2); }, TransformUtil::shearing(0.5, -2)},
        {"rotate", [](QTransform &t) { TransformUtil::rotate(t, 0.3); }, TransformUtil::rotation(0.3)},
        {"rotate about", [](QTransform &t) { TransformUtil::rotate(t, 0.3, 5, 9); }, TransformUtil::rotation(0.3, 5, 9)},
    };
    const QPointF probe(2.5, -1.25);
    for (const Case &c : cases) {
        QTransform t = base;
        c.apply(t);
        QTransform expected = base;
        TransformUtil::concatenate(expected, c.elementary);
        const QPointF a = t.map(probe), b = expected.map(probe);
        // The two ways may round their sums and products differently, hence the small tolerance.
        EXPECT_NEAR(a.x(), b.x(), 1e-12) << c.name;
        EXPECT_NEAR(a.y(), b.y(), 1e-12) << c.name;
    }
    // The shear's direction: x' = x + shx * y, y' = shy * x + y.
    EXPECT_EQ(TransformUtil::shearing(0.5, 2).map(QPointF(1, 1)), QPointF(1.5, 3));
}

TEST(TransformUtil, TransformedShapeKeepsDoublePrecision)
{
    const GeneralPath local = ShapeBuilder::rectangle(0.1, 0, 1, 1);
    const QTransform t = TransformUtil::scaling(3, 3);
    const GeneralPathD page = TransformUtil::createTransformedShape(t, local);
    // The corner became 0.1f when the float path was built. From there on the product is kept in
    // double.
    EXPECT_EQ(page.segmentCoords(0)[0], 3.0 * double(0.1f));
    // The float path's own copy rounds to float again.
    EXPECT_EQ(local.createTransformedShape(t).segmentCoords(0)[0], static_cast<float>(3.0 * double(0.1f)));
}
