/*
 * Times the page setup panel from its input fields through to the thumbnails that repaint. A deck
 * of coloured boxes is opened in a frame, the shared editor and strip are pointed at it, and each
 * iteration types a size and applies it through the panel. The panel, editor and strip come from
 * getInstance(), so they are set up before the loop and the deck and frame are detached from them
 * after it. Render counts read on either side of the loop give the counter.
 */
#include "gui/ApplicationOwner.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/DimensionSetupPanel.h"
#include "gui/SlideThumb.h"
#include "gui/ThumbnailDisplayer.h"
#include "page/PresentationModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include "BenchApplication.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

XComponentList boxes(int count)
{
    XComponentList elements;
    elements.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto shape = std::make_shared<XShape>();
        // Box 250 lands in column 50 of row 2, at (400, 12); from box 10,000 on the positions
        // repeat.
        shape->setShape(ShapeBuilder::rectangle(8.0 * (i % 100), 6.0 * ((i / 100) % 100), 6, 4));
        shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor::fromHsv(i % 360, 200, 220)));
        elements.append(shape);
    }
    return elements;
}

PresentationModelPtr deck(int pages, int elements)
{
    auto first = std::make_shared<SlideModel>(QSize(816, 1056));
    first->setElements(boxes(elements));
    auto presentation = std::make_shared<PresentationModel>(first);
    for (int i = 1; i < pages; ++i) {
        auto page = std::make_shared<SlideModel>(QSize(816, 1056));
        // Built anew for each page, so no two pages share a shape that a resize would change
        // twice.
        page->setElements(boxes(elements));
        presentation->addPage(page);
    }
    return presentation;
}

int renders(ThumbnailDisplayer &strip)
{
    int total = 0;
    for (SlideThumb *thumb : strip.getThumbs())
        total += thumb->getRenderCount();
    return total;
}

} // namespace

// Applying a new size to all of 100 pages with "resize objects as well",
// the page turned between upright and wide each time. Figures: time grows
// linearly with the elements per page; "renders" per apply counts the
// thumbnails the strip repaints (at most one per page, lazily).
void BM_PageSetupResizeAll(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    const PresentationModelPtr presentation = deck(100, int(state.range(0)));
    CanvasInternalFrame frame(presentation);
    frame.show();
    CanvasEditor::getInstance()->setWorkingCanvasFrame(&frame);
    ThumbnailDisplayer *strip = ThumbnailDisplayer::getInstance();
    strip->setPresentation(presentation);
    DimensionSetupPanel *setup = DimensionSetupPanel::getInstance();
    setup->resizeBox()->setChecked(true);
    setup->applyDimensionButton()->click();
    setup->scopeMenu()->hide();
    bool wide = false;
    const int before = renders(*strip);
    qint64 applies = 0;
    for (auto _ : state) {
        // The first pass asks for 1056 x 816 against the deck's 816 x 1056, so no apply repeats
        // the size before it.
        wide = !wide;
        setup->widthField()->setText(wide ? QStringLiteral("1056") : QStringLiteral("816"));
        // QLineEdit::setText() does not emit textEdited, so the signal a user's typing would send
        // is emitted by hand.
        emit setup->widthField()->textEdited(setup->widthField()->text());
        setup->heightField()->setText(wide ? QStringLiteral("816") : QStringLiteral("1056"));
        emit setup->heightField()->textEdited(setup->heightField()->text());
        setup->applyScope(0);
        QCoreApplication::processEvents();
        ++applies;
        state.PauseTiming();
        // Dropped untimed, so that undo edits do not pile up from one iteration to the next.
        frame.getUndoManager()->discardAllEdits();
        state.ResumeTiming();
    }
    state.counters["renders"] = double(renders(*strip) - before) / double(applies);
    state.SetComplexityN(state.range(0));
    // The strip and the editor let go of the deck and the frame before these locals are destroyed.
    strip->setPresentation(nullptr);
    CanvasEditor::getInstance()->setWorkingCanvasFrame(nullptr);
}
BENCHMARK(BM_PageSetupResizeAll)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
