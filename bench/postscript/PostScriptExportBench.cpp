#include "PsBenchInput.h"

#include "BenchApplication.h"

#include "export/PrintJob.h"
#include "fileIO/DocumentFileReader.h"
#include "page/PresentationModel.h"
#include "page/Printable.h"
#include "page/SlideModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr double POINTS_PER_PAGE_UNIT = 0.75;

// The page as a print book holds it: painted in points on paper of its size.
class BenchPagePrintable : public Printable
{
public:
    explicit BenchPagePrintable(SlideModelPtr page) : m_page(std::move(page)) {}
    void print(QPainter &graphics, const PageFormat &, int) override
    {
        graphics.scale(POINTS_PER_PAGE_UNIT, POINTS_PER_PAGE_UNIT);
        m_page->paintPage(graphics);
    }

private:
    SlideModelPtr m_page;
};

// Held to: at most 0.2 times `rsvg-convert -f ps` on the same SVG, with
// and without the opacity of the rectangles (bench/postscript/compare.sh
// times both side by side). Argument 0: every element opaque, the page
// stays vectors; 1: the rectangles' opacity makes the page one raster.
// Timed: the export's road from the open document, the pages recorded on
// the GUI thread, then analysed and written as PostScript. The output is
// left where STELLARC_PS_BENCH_OUT names a folder.
void postScriptPage(benchmark::State &state)
{
    ensureBenchApplication();
    const bool opaque = state.range(0) == 0;
    QTemporaryDir folder;
    const QString svg = folder.filePath(QStringLiteral("page.svg"));
    {
        QFile file(svg);
        if (!file.open(QIODevice::WriteOnly) || file.write(PsBenchInput::page(opaque).toUtf8()) < 0) {
            state.SkipWithError("the input was not written");
            return;
        }
    }
    const DocumentFileReader::Result read = DocumentFileReader::read(svg);
    if (!read.succeeded() || read.presentation->getPages().isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("the document did not read: ") + read.failure));
        return;
    }
    const SlideModelPtr page = read.presentation->getPages().first();
    if (page->getElements().size() != PsBenchInput::ELEMENTS) {
        state.SkipWithError("the page lacks elements");
        return;
    }
    const double side = PsBenchInput::PAGE_SIDE * POINTS_PER_PAGE_UNIT;
    PrintBook book;
    book.append(std::make_shared<BenchPagePrintable>(page), PageFormat(QSizeF(side, side), QRectF(0, 0, side, side),
                                                                       PageFormat::PORTRAIT));
    const QString kept = qEnvironmentVariable("STELLARC_PS_BENCH_OUT");
    const QString output = kept.isEmpty() ? folder.filePath(QStringLiteral("page.ps"))
                                          : kept + (opaque ? QStringLiteral("/opaque.ps") : QStringLiteral("/translucent.ps"));
    double recordMs = 0;
    double writeMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const PrintBook recorded = book.snapshot();
        recordMs += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        if (!PrintJob::writePostScript(output, recorded)) {
            state.SkipWithError("the PostScript was not written");
            return;
        }
        writeMs += double(clock.nsecsElapsed()) / 1e6;
    }
    const double runs = double(state.iterations());
    state.counters["record_ms"] = recordMs / runs;
    state.counters["write_ms"] = writeMs / runs;
    state.counters["bytes"] = double(QFile(output).size());
}

const bool registered = [] {
    benchmark::RegisterBenchmark("postscript/page", postScriptPage)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1.0);
    return true;
}();

} // namespace
