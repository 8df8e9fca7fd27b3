/*
 * Checks by pixels how a colour paint fills and outlines paths at a given opacity, and that the
 * painter's own settings survive the call. Red is painted on opaque white, so the red channel
 * stays at 255 while green and blue fall as the effective opacity rises; this is how the tests
 * read the opacity back. Outlines are drawn either with the painter's pen or with a stroke passed
 * in. An opacity of zero, below zero or NaN must leave the image untouched in both operations.
 */
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

QImage whiteImage(int w = 10, int h = 10)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

QPainterPath rectPath(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

QImage filledAt(double alpha)
{
    QImage image = whiteImage();
    QPainter painter(&image);
    ColorPaintAgent(QColor(Qt::red)).fill(painter, rectPath(0, 0, 10, 10), alpha);
    return image;
}

} // namespace

TEST(PaintAgentFill, OpacityRule)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Expected green and blue are about 255 * (1 - alpha): 0.5 gives 127.5 and 0.98 gives 5.1,
    // while 0.995 would give 1.3 but must be exactly 0 because it counts as opaque. The ranges
    // leave room for rounding.
    const struct {
        double alpha;
        int minGreenBlue;
        int maxGreenBlue;
    } cases[] = {
        {0.5, 125, 129},  // translucent
        {0.98, 0, 8},     // still translucent
        {0.995, 0, 0},    // opaque from 0.99 on
        {1.0, 0, 0},      //
        {0.005, 253, 255}, // barely visible, never opaque
        {0.0, 255, 255},  // nothing
        {-0.5, 255, 255}, //
        {nan, 255, 255},  //
    };
    for (const auto &c : cases) {
        const QRgb pixel = filledAt(c.alpha).pixel(5, 5);
        EXPECT_EQ(qRed(pixel), 255) << c.alpha;
        EXPECT_GE(qGreen(pixel), c.minGreenBlue) << c.alpha;
        EXPECT_LE(qGreen(pixel), c.maxGreenBlue) << c.alpha;
        EXPECT_GE(qBlue(pixel), c.minGreenBlue) << c.alpha;
        EXPECT_LE(qBlue(pixel), c.maxGreenBlue) << c.alpha;
    }
}

TEST(PaintAgentFill, LeavesPainterStateAndSkipsNullColour)
{
    QImage image = whiteImage();
    QPainter painter(&image);
    painter.setOpacity(0.75);
    painter.setBrush(Qt::green);
    // Red goes on the left half and the colourless paint below on the right half, so one image
    // serves both checks.
    ColorPaintAgent(QColor(Qt::red)).fill(painter, rectPath(0, 0, 5, 10), 0.5);
    EXPECT_DOUBLE_EQ(painter.opacity(), 0.75);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::green));
    ColorPaintAgent(QColor()).fill(painter, rectPath(5, 0, 5, 10), 1.0);
    painter.end();
    EXPECT_EQ(image.pixel(7, 5), qRgb(255, 255, 255));
    // The paint's own opacity replaces the painter's, as a composite does.
    EXPECT_NEAR(qGreen(image.pixel(2, 5)), 127, 2);
}

TEST(PaintAgentDraw, ChangesOnlyThePenBrush)
{
    QPainterPath zigzag;
    zigzag.moveTo(5, 30);
    zigzag.lineTo(30, 5);
    zigzag.lineTo(55, 30);
    // Width, cap, join and dashes all differ from the defaults, so losing one of them while the
    // brush is swapped would show in the image or in the pen comparison.
    QPen pen(QBrush(Qt::blue), 4, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    pen.setDashPattern({3, 1});

    // The reference is drawn by Qt itself with the same pen recoloured and no brush set.
    QImage expected = whiteImage(60, 40);
    {
        // The inner scope ends this painter before the image is compared.
        QPainter painter(&expected);
        QPen red = pen;
        red.setColor(Qt::red);
        painter.setPen(red);
        painter.drawPath(zigzag);
    }

    QImage drawn = whiteImage(60, 40);
    QPainter painter(&drawn);
    painter.setPen(pen);
    painter.setBrush(Qt::green); // the outline must not be filled
    ColorPaintAgent(QColor(Qt::red)).draw(painter, zigzag, 1.0);
    EXPECT_EQ(painter.pen(), pen);
    painter.end();
    EXPECT_EQ(drawn, expected);
}

TEST(PaintAgentDraw, OpacityRule)
{
    QPainterPath line;
    line.moveTo(0, 5);
    line.lineTo(10, 5);
    for (double alpha : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        // Comparing the whole image catches a stray mark anywhere, not just on the line.
        QImage image = whiteImage();
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 4));
        ColorPaintAgent(QColor(Qt::red)).draw(painter, line, alpha);
        painter.end();
        EXPECT_EQ(image, whiteImage()) << alpha;
    }
    const struct {
        double alpha;
        int greenMin;
        int greenMax;
    } drawn[] = {{0.005, 253, 255}, {0.5, 125, 129}, {0.995, 0, 0}};
    for (const auto &c : drawn) {
        QImage image = whiteImage();
        QPainter painter(&image);
        // A pen 4 wide on y = 5 covers y from 3 to 7, so the sampled pixel (5, 5) lies well inside
        // the line.
        painter.setPen(QPen(Qt::black, 4));
        ColorPaintAgent(QColor(Qt::red)).draw(painter, line, c.alpha);
        painter.end();
        EXPECT_GE(qGreen(image.pixel(5, 5)), c.greenMin) << c.alpha;
        EXPECT_LE(qGreen(image.pixel(5, 5)), c.greenMax) << c.alpha;
    }
}

TEST(PaintAgentDraw, WithAStroke)
{
    // The element's way: the paint draws with a given stroke, here 2 wide.
    const GenericStrokePtr stroke = StrokeFactory::createStroke(BasicStrokeParam(2.0f));
    // At width 2 the outline spans y from 4 to 6, which is exactly pixel rows 4 and 5. With
    // antialiasing on, rows 3 and 6 stay pure white only if the line is not shifted.
    QPainterPath line;
    line.moveTo(0, 5);
    line.lineTo(10, 5);
    QImage image = whiteImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    ColorPaintAgent(QColor(Qt::red)).draw(painter, line, 1.0, *stroke, StrokeControl::Pure);
    // Moved down to y = 8, this line would colour rows 7 and 8 if zero opacity were ignored; row 8
    // is checked below.
    ColorPaintAgent(QColor(Qt::red)).draw(painter, line.translated(0, 3), 0.0, *stroke, StrokeControl::Pure);
    painter.end();
    EXPECT_EQ(image.pixel(5, 4), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 3), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 6), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 8), qRgb(255, 255, 255));
}
