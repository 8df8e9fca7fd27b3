// The fill and outline modes of an arrowhead: which paint fills and draws
// it, and which stroke outlines it.
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/Arrowhead.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The 40 x 40 square (20, 20)–(60, 60) painted on a white 80 x 80 image.
const QPainterPath kPlaced = ShapeBuilder::rectangle(20, 20, 40, 40).toPainterPath();

// A stroke is centred on the outline, so a width of 4 covers 2 units on each side of an edge; the
// pixels sampled below depend on this.
GenericStrokePtr stroke(float width)
{
    return StrokeFactory::createStroke(BasicStrokeParam(width, GenericStroke::CAP_BUTT, GenericStroke::JOIN_MITER));
}

// The image starts white, so white in the result means that nothing was painted there. The
// optional setUp runs before the head is painted and gives the painter the pen or brush that some
// modes fall back to.
QImage paintHead(const Arrowhead &head, const QBrush &outlinePaint, const QBrush &fillPaint,
                 const GenericStroke *lineStyle, const std::function<void(QPainter &)> &setUp = {})
{
    QImage image(80, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (setUp)
        setUp(painter);
    head.paint(painter, kPlaced, outlinePaint, fillPaint, lineStyle, StrokeControl::Pure);
    // The painter has to let go of the image before it is returned, since a paint device must not
    // be destroyed while it is being painted on.
    painter.end();
    return image;
}

// The 1 x 1 shape does not matter here: paint() is given the placed outline and needs only the
// modes, colours and stroke from the head.
Arrowhead square(int fillMode, const QColor &ownFill, int drawMode, const QColor &ownDraw,
                 const GenericStrokePtr &ownStroke = nullptr, bool useOutlineStroke = true)
{
    return Arrowhead(ShapeBuilder::rectangle(0, 0, 1, 1), QPointF(0, 0), fillMode, ownFill, drawMode, ownDraw,
                     ownStroke, useOutlineStroke);
}

// The colour inside the square and on its left edge.
QRgb inside(const QImage &image)
{
    // Twenty units from each edge, beyond the reach of even the 10 wide stroke, so this shows the
    // fill alone.
    return image.pixel(40, 40);
}

QRgb onEdge(const QImage &image)
{
    // This pixel covers x = 20 to 21, just inside the edge. It shows the stroke where one is drawn
    // and the fill otherwise, so a fill without an outline gives the same colour here as inside.
    return image.pixel(20, 40);
}

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kYellow = qRgb(255, 255, 0);

} // namespace

TEST(ArrowheadPaint, ModesChooseThePaint)
{
    const QBrush outline(Qt::red);
    const QBrush fill(Qt::blue);
    const QBrush none;
    const auto line = stroke(4);
    const auto greenBrush = [](QPainter &p) { p.setBrush(Qt::green); };
    // For both arguments mode 0 takes the outline paint, 1 the fill paint, 2 the head's own colour
    // or else the painter's brush or pen, and 3 or an unknown number nothing. A missing paint is
    // not replaced by the other one: that part stays unpainted.
    const struct {
        const char *what;
        Arrowhead head;
        QBrush outline;
        QBrush fill;
        std::function<void(QPainter &)> setUp;
        QRgb inside;
        // Where both are drawn, the outline has to come after the fill: mode 0 with outline mode 1
        // gives red inside but blue on the edge.
        QRgb edge;
    } cases[] = {
        {"fill with the outline paint", square(0, QColor(), 3, QColor()), outline, fill, {}, kRed, kRed},
        {"fill with the fill paint", square(1, QColor(), 3, QColor()), outline, fill, {}, kBlue, kBlue},
        {"fill mode 1 without fill paint", square(1, QColor(), 3, QColor()), outline, none, {}, kWhite, kWhite},
        {"fill mode 0 without outline paint", square(0, QColor(), 3, QColor()), none, fill, {}, kWhite, kWhite},
        {"own fill", square(2, QColor(Qt::yellow), 3, QColor()), outline, fill, {}, kYellow, kYellow},
        {"mode 2 without own fill: the painter's brush", square(2, QColor(), 3, QColor()), outline, fill,
         greenBrush, kGreen, kGreen},
        {"mode 2 without own fill and no brush", square(2, QColor(), 3, QColor()), outline, fill, {}, kWhite,
         kWhite},
        {"no fill, no outline", square(3, QColor(), 3, QColor()), outline, fill, {}, kWhite, kWhite},
        {"an unknown mode is none", square(7, QColor(), -1, QColor()), outline, fill, {}, kWhite, kWhite},
        {"outline in the outline paint", square(3, QColor(), 0, QColor()), outline, fill, {}, kWhite, kRed},
        {"outline in the fill paint over a fill", square(0, QColor(), 1, QColor()), outline, fill, {}, kRed,
         kBlue},
        {"outline mode 1 without fill paint", square(3, QColor(), 1, QColor()), outline, none, {}, kWhite,
         kWhite},
        {"own outline colour", square(1, QColor(), 2, QColor(Qt::green)), outline, fill, {}, kBlue, kGreen},
        {"mode 2 without own colour: the painter's pen", square(3, QColor(), 2, QColor()), outline, fill,
         [](QPainter &p) { p.setPen(QPen(Qt::yellow)); }, kWhite, kYellow},
    };
    for (const auto &c : cases) {
        const QImage image = paintHead(c.head, c.outline, c.fill, line.get(), c.setUp);
        EXPECT_EQ(inside(image), c.inside) << c.what;
        EXPECT_EQ(onEdge(image), c.edge) << c.what;
    }
}

TEST(ArrowheadPaint, AnOwnStrokeOnlyWhenTheOutlineStrokeIsNotUsed)
{
    const auto thin = stroke(2);
    const auto wide = stroke(10);
    const QBrush outline(Qt::red);
    // Four units left of the edge: inside the wide stroke only.
    const auto outside = [](const QImage &image) { return image.pixel(16, 40); };

    // The edge is at x = 20, so the 2 wide stroke reaches out to 19 and the 10 wide one to 15. Red
    // at x = 16 therefore means the wide one was used, and the flag decides that even when the
    // head has a stroke of its own.
    EXPECT_EQ(outside(paintHead(square(3, QColor(), 0, QColor(), wide, true), outline, QBrush(), thin.get())),
              kWhite);
    EXPECT_EQ(outside(paintHead(square(3, QColor(), 0, QColor(), wide, false), outline, QBrush(), thin.get())),
              kRed);
    // Not using the outline stroke but without an own one: the line style still.
    EXPECT_EQ(outside(paintHead(square(3, QColor(), 0, QColor(), nullptr, false), outline, QBrush(), thin.get())),
              kWhite);
    // White outside would also fit a head with no outline at all; red on the edge shows that the
    // thin stroke was drawn.
    EXPECT_EQ(onEdge(paintHead(square(3, QColor(), 0, QColor(), nullptr, false), outline, QBrush(), thin.get())),
              kRed);
    // Without a line style the painter's pen gives the width.
    const QImage penned = paintHead(square(3, QColor(), 0, QColor()), outline, QBrush(), nullptr,
                                    [](QPainter &p) { p.setPen(QPen(Qt::black, 10)); });
    EXPECT_EQ(outside(penned), kRed);
    // With neither a line style nor a pen there is no width to draw with, so the outline is left
    // out although its paint is set.
    const QImage noPen = paintHead(square(3, QColor(), 0, QColor()), outline, QBrush(), nullptr,
                                   [](QPainter &p) { p.setPen(Qt::NoPen); });
    EXPECT_EQ(onEdge(noPen), kWhite);
}

TEST(ArrowheadPaint, ThePainterIsLeftAsItWas)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setBrush(Qt::green);
    painter.setPen(QPen(Qt::yellow, 3));
    // The red fill and the blue stroke 5 wide both differ from the painter's green brush and
    // yellow pen, so a setting that was not put back would show below. The placed square lies
    // outside the 10 x 10 image; only the painter's state counts.
    square(0, QColor(), 2, QColor(Qt::blue), stroke(5), false)
        .paint(painter, kPlaced, QBrush(Qt::red), QBrush(), nullptr, StrokeControl::Normalize);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().color(), QColor(Qt::yellow));
    EXPECT_EQ(painter.pen().widthF(), 3.0);
    painter.end();
}
