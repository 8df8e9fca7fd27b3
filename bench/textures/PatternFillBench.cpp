#include "paint/ImagePaintAgent.h"
#include "paint/PaintAgentFactory.h"
#include "paint/PredefinedXPatternPaintParam.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSide = 2000;

std::shared_ptr<XShape> square(const PaintAgentPtr &fill)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(0, 0, kSide, kSide));
    shape->setFillPaint(fill);
    shape->setStrokePaint(nullptr);
    return shape;
}

void paintSquare(benchmark::State &state, XShape &shape, double zoom)
{
    const int pixels = kSide * int(zoom);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(zoom, zoom);
        shape.paint(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

// A 2000 x 2000 square hatched with predefined style 2 (both diagonals) at
// spacing 12, on a canvas at zoom 2 (4000 x 4000 pixels): the tile's vectors
// are drawn at device resolution and repeated. Held to 40 ms on one core.
void FillHatchPatternZoom2(benchmark::State &state)
{
    const PredefinedXPatternPaintParam record(2, 12);
    const auto shape = square(PaintAgentFactory::createPaintAgent(record));
    paintSquare(state, *shape, 2.0);
}
BENCHMARK(FillHatchPatternZoom2)->Unit(benchmark::kMillisecond);

// The same square filled with a 64 x 64 texture at zoom 1. Held to 15 ms on
// one core.
void FillTextureZoom1(benchmark::State &state)
{
    QTemporaryDir dir;
    QImage tile(64, 64, QImage::Format_ARGB32);
    tile.fill(QColor(255, 0, 0));
    QPainter(&tile).fillRect(0, 0, 32, 32, QColor(0, 0, 255));
    const QString file = dir.filePath(QStringLiteral("texture.png"));
    tile.save(file, "PNG");
    const auto shape = square(std::make_shared<ImagePaintAgent>(file));
    paintSquare(state, *shape, 1.0);
}
BENCHMARK(FillTextureZoom1)->Unit(benchmark::kMillisecond);
