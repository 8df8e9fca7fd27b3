#include "action/ActionBucketFill.h"
#include "action/ActionRegistry.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include "BenchApplication.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr QPoint ClickAt(600, 450);
// The section's rectangle and the 29 small squares on it meet the section.
constexpr int SectionShapes = 30;
constexpr int PageShapes = 2000;

std::shared_ptr<XShape> square(double x, double y, double side, const PaintAgentPtr &fill)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, side, side));
    shape->setFillPaint(fill);
    shape->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(Qt::black)));
    shape->setLineStyle(std::make_shared<GenericStroke>(BasicStrokeParam(1.5f)));
    return shape;
}

// The page: a filled 200 x 200 rectangle about the click point with 29
// unfilled squares over it, away from the point; with `all`, 1970 more
// overlapping filled squares above them all, none of them near the section.
XComponentList pageObjects(bool all)
{
    const auto fill = std::make_shared<ColorPaintAgent>(QColor(200, 60, 40));
    XComponentList objects{square(500, 350, 200, fill)};
    for (int i = 0; i < SectionShapes - 1; ++i)
        objects.append(square(505 + (i % 6) * 32, 355 + (i / 6) * 40, 20, nullptr));
    for (int i = 0; all && objects.size() < PageShapes; ++i) {
        const double x = (i % 60) * 20.0;
        const double y = (i / 60) * 27.0;
        if (x > 460 && x < 720 && y > 310 && y < 570)
            continue;
        objects.append(square(x, y, 30, fill));
    }
    return objects;
}

void send(CanvasPanel &canvas, QEvent::Type type, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(ClickAt), canvas.mapToGlobal(QPointF(ClickAt)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &event);
}

// One section fill click (it makes the rectangle less the 29 squares) and
// the undo that takes it off again: with the 1970 far squares at most twice
// the time of the page of the 30 alone (/1 against /0).
void BM_SectionFillClick(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    auto page = std::make_shared<SlideModel>(QSize(1200, 900));
    CanvasPanel canvas(page);
    UndoManager undoManager;
    canvas.addObjects(pageObjects(state.range(0) != 0));
    canvas.resize(1200, 900);
    DrawAction *tool = ActionRegistry::activateTool(ActionBucketFill::key(), &canvas, &undoManager);
    auto *fill = dynamic_cast<ActionBucketFill *>(tool);
    if (!fill) {
        state.SkipWithError("no section fill tool");
        return;
    }
    fill->setPaintAgent(std::make_shared<ColorPaintAgent>(QColor(Qt::blue)));
    canvas.addCanvasMouseListener(tool->shared_from_this());
    const qsizetype before = canvas.getPaintList().size();
    qsizetype made = 0;
    for (auto _ : state) {
        send(canvas, QEvent::MouseButtonPress, Qt::LeftButton);
        send(canvas, QEvent::MouseButtonRelease, Qt::NoButton);
        made += canvas.getPaintList().size() - before;
        undoManager.undo();
    }
    state.counters["objects"] = double(before);
    state.counters["made"] = state.iterations() ? double(made) / double(state.iterations()) : 0.0;
    tool->deactivate();
    canvas.clearCanvasMouseListeners();
}
BENCHMARK(BM_SectionFillClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
