/*
 * Checks GenericStroke::normalize, which moves the end points of a path to pixel centres in device
 * space and returns the result in user space. Element count and fill rule are kept, and each
 * control point of a curve shifts with the end point next to it.
 */
#include "stroke/GenericStroke.h"

#include <QPainterPath>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

// Compares with a tolerance, since shifting and mapping there and back leave small rounding
// errors.
void expectPoint(const QPainterPath &path, int i, QPointF expected)
{
    const QPainterPath::Element e = path.elementAt(i);
    EXPECT_NEAR(e.x, expected.x(), 1e-9) << "element " << i;
    EXPECT_NEAR(e.y, expected.y(), 1e-9) << "element " << i;
}

} // namespace

TEST(StrokeNormalize, EndPointsToPixelCentres)
{
    QPainterPath path;
    path.moveTo(1, 4);
    path.lineTo(39.9, 4.2);
    // Snapping rounds down and adds a half, also below zero: -0.3 goes to -1 and then -0.5, -2
    // goes to -1.5.
    path.lineTo(-0.3, -2);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    const QPainterPath n = GenericStroke::normalize(path, QTransform());
    ASSERT_EQ(n.elementCount(), path.elementCount());
    EXPECT_EQ(n.fillRule(), Qt::WindingFill);
    expectPoint(n, 0, {1.5, 4.5});
    expectPoint(n, 1, {39.5, 4.5});
    expectPoint(n, 2, {-0.5, -1.5});
    expectPoint(n, 3, {1.5, 4.5}); // the closing line returns to the snapped start
}

TEST(StrokeNormalize, ControlPointsMoveWithTheirEndPoints)
{
    QPainterPath path;
    path.moveTo(1.2, 1.2);                          // -> 1.5, 1.5: shift (0.3, 0.3)
    path.cubicTo(3, 3, 6, 3, 8.9, 8.1);             // end -> 8.5, 8.5: shift (-0.4, 0.4)
    const QPainterPath n = GenericStroke::normalize(path, QTransform());
    ASSERT_EQ(n.elementCount(), 4);
    // The first control point takes the shift of the start, 3 + 0.3; the second takes that of the
    // end, 6 - 0.4 and 3 + 0.4.
    expectPoint(n, 1, {3.3, 3.3});
    expectPoint(n, 2, {5.6, 3.4});
    expectPoint(n, 3, {8.5, 8.5});
}

TEST(StrokeNormalize, SnapsInDeviceSpace)
{
    // At zoom 2 plus an offset, device pixel centres are user (k + 0.5 - 3) / 2.
    const QTransform toDevice = QTransform::fromTranslate(3, 3).scale(2, 2);
    QPainterPath path;
    path.moveTo(1, 1);      // device (5, 5) -> 5.5 -> user 1.25
    path.lineTo(4.1, 2.6);  // device (11.2, 8.2) -> (11.5, 8.5) -> user (4.25, 2.75)
    const QPainterPath n = GenericStroke::normalize(path, toDevice);
    expectPoint(n, 0, {1.25, 1.25});
    expectPoint(n, 1, {4.25, 2.75});

    // A transform without inverse leaves the shape alone.
    const QPainterPath same = GenericStroke::normalize(path, QTransform::fromScale(0, 1));
    expectPoint(same, 1, {4.1, 2.6});
}
