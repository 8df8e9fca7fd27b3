#include "gui/ApplicationOwner.h"
#include "gui/configurer/GeneralStyleEditor.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include "BenchApplication.h"
#include "IdleTool.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::shared_ptr<XShape> filledBox(double x, double y)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, 8, 8));
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    return shape;
}

// A single shape for 0 members, else a group of that many shapes.
XComponentPtr picked(int members)
{
    if (members == 0)
        return filledBox(0, 0);
    auto group = std::make_shared<XCompound>();
    for (int i = 0; i < members; ++i)
        group->addChild(filledBox(10.0 * (i % 100), 10.0 * (i / 100)));
    return group;
}

} // namespace

// Loading the General tab with a picked element: swatches, width, previews
// and the element buttons. Figure: a group of 10,000 shapes loads in the
// time of one shape (nothing copies or walks the group until an edit
// starts).
void BM_GeneralStyleEditorLoad(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    IdleTool tool;
    GeneralStyleEditor *editor = GeneralStyleEditor::getInstance();
    const XComponentPtr element = picked(int(state.range(0)));
    for (auto _ : state) {
        editor->load(element, &tool);
        editor->clear();
    }
    state.SetLabel(state.range(0) == 0 ? "one shape" : "group");
}
BENCHMARK(BM_GeneralStyleEditorLoad)->Arg(0)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
