#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/ApplicationOwner.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include "BenchApplication.h"
#include "IdleTool.h"

#include <benchmark/benchmark.h>

#include <QHBoxLayout>
#include <QWidget>

#include <memory>

namespace {

std::shared_ptr<XShape> box(double x, double y)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, 8, 8));
    return shape;
}

// The program's owner and a shown configurer window.
class ConfigurerScene
{
public:
    ConfigurerScene()
    {
        new QHBoxLayout(&window);
        window.resize(600, 80);
        window.show();
        ObjectConfigurerRegistry::setConfigurerWindow(&window);
    }

    ApplicationOwner owner;
    QWidget window;
    IdleTool tool;
};

} // namespace

// Picking a group of N members and a single shape in turn: the time per
// call must not grow with N (figure: a millisecond or less per call at
// N = 10,000). Loading keeps references; nothing copies or walks the group.
void BM_ConfigureGroupAndShape(benchmark::State &state)
{
    ensureBenchApplication();
    ConfigurerScene scene;
    auto group = std::make_shared<XCompound>();
    for (int i = 0; i < state.range(0); ++i)
        group->addChild(box(10.0 * (i % 100), 10.0 * (i / 100)));
    const auto shape = box(0, 0);
    for (auto _ : state) {
        ObjectConfigurerRegistry::configure(group, &scene.tool);
        ObjectConfigurerRegistry::configure(shape, &scene.tool);
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.counters["per_call"] = benchmark::Counter(
        2.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_ConfigureGroupAndShape)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A creating tool idling its kind again and again (figure: a millisecond
// or less per call; repeated idling of one kind keeps the tabs).
void BM_ShowIdleRepeated(benchmark::State &state)
{
    ensureBenchApplication();
    ConfigurerScene scene;
    for (auto _ : state)
        ObjectConfigurerRegistry::showIdle(XShape::typeName());
}
BENCHMARK(BM_ShowIdleRepeated)->Unit(benchmark::kMicrosecond);

// Idling two kinds in turn, each call a rebuild of the tabs (figure: a
// millisecond or less per call).
void BM_ShowIdleAlternating(benchmark::State &state)
{
    ensureBenchApplication();
    ConfigurerScene scene;
    for (auto _ : state) {
        ObjectConfigurerRegistry::showIdle(XShape::typeName());
        ObjectConfigurerRegistry::showIdle(XCompound::typeName());
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_ShowIdleAlternating)->Unit(benchmark::kMicrosecond);
