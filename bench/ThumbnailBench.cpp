#include "gui/ApplicationOwner.h"
#include "gui/SlideThumb.h"
#include "gui/ThumbnailDisplayer.h"
#include "page/PresentationModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include "BenchApplication.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

XComponentList boxes(int count)
{
    XComponentList elements;
    elements.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto shape = std::make_shared<XShape>();
        shape->setShape(ShapeBuilder::rectangle(8.0 * (i % 100), 6.0 * ((i / 100) % 100), 6, 4));
        shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor::fromHsv(i % 360, 200, 220)));
        elements.append(shape);
    }
    return elements;
}

// A deck of pages of 800 x 600, each with the same elements (the element
// objects are shared, as cloned pages share them).
PresentationModelPtr deck(int pages, int elements)
{
    const XComponentList shared = boxes(elements);
    auto first = std::make_shared<SlideModel>(QSize(800, 600));
    first->setElements(shared);
    auto presentation = std::make_shared<PresentationModel>(first);
    for (int i = 1; i < pages; ++i)
        presentation->addPage(first->clone());
    return presentation;
}

int renders(ThumbnailDisplayer &strip)
{
    int total = 0;
    for (SlideThumb *thumb : strip.getThumbs())
        total += thumb->getRenderCount();
    return total;
}

void paintAll(ThumbnailDisplayer &strip)
{
    for (SlideThumb *thumb : strip.getThumbs())
        thumb->grab();
}

} // namespace

// Selecting another page of a strip of 200 pages of 2,000 elements and
// painting every thumbnail again. Figure: "renders" stays 0 (no page
// changed, so no thumbnail renders its page again).
void BM_ThumbnailSelectAndRepaint(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    ThumbnailDisplayer *strip = ThumbnailDisplayer::getInstance();
    const PresentationModelPtr presentation = deck(200, 2000);
    strip->setPresentation(presentation);
    strip->resize(140, strip->sizeHint().height());
    strip->show();
    paintAll(*strip);
    const int before = renders(*strip);
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % int(presentation->getPageCount());
        strip->selectPage(presentation->getPages().at(next));
        strip->update();
        paintAll(*strip);
    }
    state.counters["renders"] = double(renders(*strip) - before);
    strip->setPresentation(nullptr);
}
BENCHMARK(BM_ThumbnailSelectAndRepaint)->Unit(benchmark::kMillisecond);

// A small canvas clip (16 x 16 page units) on one page of 2,000 elements:
// the thumbnail renders that part only. Figure: "pixels" rendered per
// refresh (of 7,500).
void BM_ThumbnailClipRefresh(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    ThumbnailDisplayer *strip = ThumbnailDisplayer::getInstance();
    const PresentationModelPtr presentation = deck(1, 2000);
    strip->setPresentation(presentation);
    strip->show();
    SlideThumb *thumb = strip->getThumbs().first();
    thumb->grab();
    qint64 pixels = 0;
    for (auto _ : state) {
        thumb->refresh(QRectF(400, 300, 16, 16));
        thumb->grab();
        const QRect part = thumb->getLastRenderedRegion().boundingRect();
        pixels = qint64(part.width()) * part.height();
    }
    state.counters["pixels"] = double(pixels);
    strip->setPresentation(nullptr);
}
BENCHMARK(BM_ThumbnailClipRefresh)->Unit(benchmark::kMicrosecond);

// Rendering all of one thumbnail of a page of 10,000 elements.
void BM_ThumbnailRenderWhole(benchmark::State &state)
{
    ensureBenchApplication();
    auto page = std::make_shared<SlideModel>(QSize(800, 600));
    page->setElements(boxes(int(state.range(0))));
    SlideThumb thumb(page);
    for (auto _ : state) {
        thumb.refresh();
        thumb.grab();
    }
    state.SetLabel(std::to_string(state.range(0)) + " elements");
}
BENCHMARK(BM_ThumbnailRenderWhole)->Arg(10000)->Unit(benchmark::kMillisecond);
