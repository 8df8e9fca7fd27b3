#include "action/SimpleEraserTool.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include "BenchApplication.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int TOUCHED = 40;
constexpr double SIDE = 20.0;

std::shared_ptr<XShape> square(double x, double y)
{
    auto rect = std::make_shared<XShape>();
    rect->setShape(ShapeBuilder::rectangle(0, 0, SIDE, SIDE));
    rect->setTransform(QTransform::fromTranslate(x, y));
    rect->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::black)));
    rect->setStrokePaint(nullptr);
    return rect;
}

// A page of n 20 x 20 squares in rows of 40, 30 units apart; the eraser's
// straight line runs along the first row's top edge, y = 0: its band (18
// units each side) takes all but the bottom 2 units of that row's 40
// squares and stops short of the next row at y = 30.
XComponentList page(int n)
{
    XComponentList squares;
    for (int i = 0; i < n; ++i)
        squares.append(square(30.0 * (i % TOUCHED), 30.0 * (i / TOUCHED)));
    return squares;
}

std::shared_ptr<XShape> cutterLine()
{
    auto line = std::make_shared<XShape>();
    GeneralPath path;
    path.moveTo(0, 0);
    path.lineTo(30.0 * TOUCHED, 0);
    line->setShape(path);
    line->setTransform(QTransform::fromTranslate(-10, 0));
    return line;
}

// One eraser stroke (36 wide, cutting path and area) over a page of 1000
// squares of which 40 are under the band, and over a page of only those
// 40: the first held to at most twice the second, since the bounds test
// keeps the untouched squares out of the area operations. The stroke is
// undone between runs (not timed); the counter checks the area left.
void BM_EraserStroke(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    const int n = int(state.range(0));
    auto slide = SlideModel::createDefault();
    CanvasPanel canvas(slide);
    UndoManager undoManager;
    for (const XComponentPtr &object : page(n))
        canvas.addObject(object, true);
    auto eraser = std::make_shared<SimpleEraserTool>();
    eraser->activate(&canvas, &undoManager);
    eraser->setCutOptions(1.0f, nullptr, nullptr, ActionAbstractEraser::CUT_BOTH);
    ActionAbstractEraser::setCutterWidth(36.0f);
    const auto cutter = cutterLine();
    double left = 0.0;
    for (auto _ : state) {
        eraser->cutWith(*cutter);
        state.PauseTiming();
        left = 0.0;
        const XComponentList objects = std::as_const(*slide).getElements();
        for (qsizetype i = 0; i < std::min<qsizetype>(objects.size(), TOUCHED); ++i)
            left += AreaUtil::area(objects.at(i)->getTransformedShape().toPainterPath());
        undoManager.undo();
        state.ResumeTiming();
    }
    // 20 x 2 left of each touched square.
    state.counters["touched_area_left"] = left;
    if (std::fabs(left - TOUCHED * 40.0) > 16.0)
        state.SkipWithError("the stroke did not cut the squares under it as expected");
    eraser->deactivate();
}
BENCHMARK(BM_EraserStroke)->Arg(TOUCHED)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
