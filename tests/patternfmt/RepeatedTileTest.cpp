#include "paint/PaintAgentFactory.h"
#include "paint/PredefinedXPatternPaintParam.h"
#include "paint/XPatternPaintAgent.h"
#include "support/ImageCompare.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// A shape that counts its paints.
class CountingShape : public XShape
{
public:
    void paintContent(QPainter &graphics, bool flag) override
    {
        ++paints;
        XShape::paintContent(graphics, flag);
    }
    int paints = 0;
};

std::shared_ptr<CountingShape> square(double x, double y, double side, const QColor &color)
{
    auto shape = std::make_shared<CountingShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, side, side));
    shape->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(color));
    shape->setStrokePaint(nullptr);
    return shape;
}

QPainterPath rectPath(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// What the fill is defined as: the shape clipped, each tile of the grid
// with the content clipped to the tile.
QImage tileByTile(const XPatternPaintAgent &pattern, const QPainterPath &shape, const QTransform &view, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(view);
    painter.setClipPath(shape, Qt::IntersectClip);
    const QRectF tile = pattern.getBounds();
    const auto grid = XPatternPaintAgent::tileGrid(shape.boundingRect(), tile);
    for (qint64 row = 0; row < grid->rows; ++row) {
        for (qint64 column = 0; column < grid->columns; ++column) {
            painter.save();
            painter.translate(grid->origin.x() + tile.width() * double(column),
                              grid->origin.y() + tile.height() * double(row));
            painter.setClipRect(QRectF(QPointF(), tile.size()), Qt::IntersectClip);
            XComponent::paintElement(*pattern.getContent(), painter, false);
            painter.restore();
        }
    }
    return image;
}

QImage filled(const XPatternPaintAgent &pattern, const QPainterPath &shape, const QTransform &view, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(view);
    pattern.fill(painter, shape, 1.0);
    return image;
}

} // namespace

// Large fills whose tiles span whole device pixels repeat one tile drawn at
// device resolution: the pixels are those of drawing every tile, at any
// zoom and sub-pixel position, and the content is drawn a handful of times.
TEST(RepeatedTileTest, RepeatedTileGivesThePixelsOfDrawingEachTile)
{
    auto group = std::make_shared<XCompound>();
    const auto blue = square(1.25, 1.25, 4.5, Qt::blue);
    // Reaches over the tile's edge: clipped to each tile.
    const auto green = square(6.5, 6.5, 6.0, Qt::darkGreen);
    group->addChild(blue);
    group->addChild(green);
    const XPatternPaintAgent pattern(group, QRectF(0.5, 0.25, 10, 10), QColor(), QTransform());
    const QPainterPath shape = rectPath(QRectF(3.3, 2.6, 180.4, 150.2));

    struct View
    {
        double zoom;
        double dx;
        double dy;
    };
    for (const View &view : {View{1, 0, 0}, View{2, 0.3, 0.7}, View{3, 0.5, 0.25}, View{0.5, 1.6, 0.2}}) {
        SCOPED_TRACE(view.zoom);
        const QTransform transform(view.zoom, 0, 0, view.zoom, view.dx, view.dy);
        const QSize size(int(std::ceil(190 * view.zoom)), int(std::ceil(160 * view.zoom)));
        blue->paints = 0;
        const QImage fast = filled(pattern, shape, transform, size);
        EXPECT_LE(blue->paints, 4);
        const QImage reference = tileByTile(pattern, shape, transform, size);
        const testsupport::ImageDifference difference = testsupport::compareImages(fast, reference, 2);
        EXPECT_EQ(difference.differingPixels, 0) << difference.maxChannelDelta;

        // A repaint at the same scale and phase draws no content.
        blue->paints = 0;
        filled(pattern, shape, transform, size);
        EXPECT_EQ(blue->paints, 0);
    }
}

// A zoom that puts tiles across fractional pixels, and a rotation, keep
// drawing each tile.
TEST(RepeatedTileTest, OtherViewsDrawEachTile)
{
    const auto content = square(0, 0, 5, Qt::blue);
    const XPatternPaintAgent pattern(content, QRectF(0, 0, 10, 10), QColor(), QTransform());
    const QPainterPath shape = rectPath(QRectF(0, 0, 200, 200));
    QTransform rotated;
    rotated.rotate(10);
    for (const QTransform &view : {QTransform::fromScale(1.05, 1.05), rotated}) {
        content->paints = 0;
        filled(pattern, shape, view, QSize(300, 300));
        EXPECT_GE(content->paints, 400);
    }
}

// The hatchings stay seamless through the repeated tile (the rasteriser
// rounds stroke outlines far from the origin a little differently).
TEST(RepeatedTileTest, HatchingIsTheSameRepeatedAndTileByTile)
{
    const PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(PredefinedXPatternPaintParam(2, 12));
    const auto *pattern = dynamic_cast<const XPatternPaintAgent *>(paint.get());
    ASSERT_TRUE(pattern);
    const QPainterPath shape = rectPath(QRectF(0, 0, 500, 500));
    const QTransform zoom = QTransform::fromScale(2, 2);
    const testsupport::ImageDifference difference = testsupport::compareImages(
        filled(*pattern, shape, zoom, QSize(1000, 1000)), tileByTile(*pattern, shape, zoom, QSize(1000, 1000)), 8);
    EXPECT_EQ(difference.differingPixels, 0) << difference.maxChannelDelta;
}
