/*
 * Builds the shapes, canvas and image checks that the canvas tests share. The fixture ties a page
 * to a canvas showing it; a test changes either one, grabs the canvas as an image and then reads
 * or counts pixels. The shapes get no stroke, so their pixels come from the fill alone.
 */
#include "CanvasTestSupport.h"

#include <QPixmap>

#include <cstdlib>
#include <ostream>

std::shared_ptr<XShape> makeBox(double x, double y, double w, double h, int layer, const QColor &fill)
{
    auto box = std::make_shared<XShape>();
    box->setShape(ShapeBuilder::rectangle(x, y, w, h));
    box->setDepth(layer);
    box->setFillPaint(std::make_shared<ColorPaintAgent>(fill));
    box->setStrokePaint(nullptr);
    return box;
}

std::shared_ptr<CountingShape> makeCountingBox(double x, double y, double w, double h, int layer)
{
    auto box = std::make_shared<CountingShape>();
    box->setShape(ShapeBuilder::rectangle(x, y, w, h));
    box->setDepth(layer);
    box->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::blue)));
    box->setStrokePaint(nullptr);
    return box;
}

CanvasFixture::CanvasFixture(const QSize &canvasSize)
{
    // Antialiased edges would blend colours, and counts of an exact colour would miss those
    // pixels.
    page->setAntialiased(false);
    canvas = std::make_unique<CanvasPanel>(page);
    canvas->resize(canvasSize);
}

QImage CanvasFixture::grab() const
{
    return grabCanvas(*canvas);
}

QImage grabCanvas(CanvasPanel &canvas)
{
    return canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor pixelAt(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Alpha takes no part, and a difference equal to the tolerance passes: red 100 against 103 is near
// at tolerance 3.
bool near(const QColor &actual, const QColor &expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

int countPixels(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    // Clipping keeps the reads inside the image. An area wholly outside gives an empty rectangle,
    // so the loops do not run and the count is 0.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if ((image.pixel(x, y) & 0xffffffu) == (colour.rgb() & 0xffffffu))
                ++count;
        }
    }
    return count;
}

// Comparing two of these lists tests for the same objects in the same order, not for equal shapes.
// The pointers own nothing.
QList<const XComponent *> identities(const XComponentList &elements)
{
    QList<const XComponent *> result;
    for (const XComponentPtr &element : elements)
        result << element.get();
    return result;
}

void PrintTo(const QColor &colour, std::ostream *os)
{
    *os << "rgba(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ", " << colour.alpha()
        << ")";
}
