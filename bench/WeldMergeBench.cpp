#include "action/ActionAdd.h"
#include "action/MergeTool.h"
#include "gui/ApplicationOwner.h"
#include "paint/ColorPaintAgent.h"
#include "util/AreaPath.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include "BenchApplication.h"
#include "CanvasBenchScene.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

// n rectangles of 8 to 24 units scattered from a fixed seed over a square
// that grows with n (about one rectangle per 400 square units, so that
// neighbours overlap and join into clusters as n grows).
XComponentList scatteredRects(int n)
{
    std::mt19937 random(67);
    const double side = std::sqrt(400.0 * n);
    std::uniform_real_distribution<double> place(0.0, side);
    std::uniform_real_distribution<double> size(8.0, 24.0);
    XComponentList rects;
    for (int i = 0; i < n; ++i) {
        auto rect = std::make_shared<XShape>();
        rect->setShape(ShapeBuilder::rectangle(0, 0, size(random), size(random)));
        rect->setTransform(QTransform::fromTranslate(place(random), place(random)));
        rect->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::black)));
        rects.append(rect);
    }
    return rects;
}

// The pixels the outlines fill, counted on a raster of the scatter square.
long filledPixels(const QList<QPainterPath> &outlines, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const QPainterPath &outline : outlines)
        painter.fillPath(outline, Qt::black);
    painter.end();
    long count = 0;
    for (int y = 0; y < side; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < side; ++x)
            count += qRed(line[x]) == 0 ? 1 : 0;
    }
    return count;
}

// weldAll over 100 and 1000 scattered rectangles: the second held to at
// most 25 times the first (the balanced union grows near n log n; a fold
// from the left grows about a hundredfold). The counters compare the
// result's area with a raster count of the rectangles (ratio near 1).
void BM_WeldAll(benchmark::State &state)
{
    const int n = int(state.range(0));
    const XComponentList rects = scatteredRects(n);
    XComponentPtr welded;
    for (auto _ : state) {
        welded = ActionAdd::weldAll(rects);
        benchmark::DoNotOptimize(welded);
    }
    QList<QPainterPath> outlines;
    for (const XComponentPtr &rect : rects)
        outlines.append(rect->getTransformedShape().toPainterPath());
    const int side = int(std::ceil(std::sqrt(400.0 * n))) + 30;
    const long raster = filledPixels(outlines, side);
    const QPainterPath union_ = welded->getTransformedShape().toPainterPath();
    state.counters["area"] = AreaUtil::area(union_);
    state.counters["area_to_raster"] = AreaUtil::area(union_) / double(raster);
    state.counters["raster_to_raster"] = double(filledPixels({union_}, side)) / double(raster);
    if (std::fabs(state.counters["raster_to_raster"] - 1.0) > 0.002)
        state.SkipWithError("the union does not cover what the rectangles cover");
}
BENCHMARK(BM_WeldAll)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// On CanvasBenchScene's 2000 boxes, the band from (5, 5) ends at (350, 445)
// or (350, 420): 300 or 285 boxes selected. One drag step of the merge
// tool's band, the preview included (the canvas painted once without the
// selection, the merged shape built and shown): held to at most one
// BM_MergeCanvasFullRepaint.
void BM_MergePreviewStep(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    CanvasBenchScene scene;
    auto tool = std::make_shared<MergeTool>();
    tool->activate(&scene.canvas(), nullptr);
    scene.canvas().addCanvasMouseListener(tool);
    scene.canvas().addCanvasMouseMotionListener(tool);
    scene.press({5, 5});
    scene.dragTo({350, 420});
    scene.paintPending();
    int step = 0;
    for (auto _ : state) {
        scene.dragTo(step % 2 == 0 ? QPoint(350, 445) : QPoint(350, 420));
        ++step;
        state.PauseTiming();
        scene.paintPending();
        state.ResumeTiming();
    }
    state.counters["selected"] = double(tool->getSelection().size());
    tool->deactivate();
}
BENCHMARK(BM_MergePreviewStep)->Unit(benchmark::kMicrosecond);

// The whole canvas of the same scene painted again.
void BM_MergeCanvasFullRepaint(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    CanvasBenchScene scene;
    for (auto _ : state)
        scene.paintAll();
}
BENCHMARK(BM_MergeCanvasFullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
