#include "BenchApplication.h"

#include "svg/SvgBenchDeck.h"

#include "export/SvgDocumentExporter.h"
#include "page/PresentationModel.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

// The whole deck written into memory. No figure is named for it yet: it is
// the document writer's part of the whole-file SVG export, beside which it
// is read.
void BM_SvgDocumentDeck(benchmark::State &state)
{
    ensureBenchApplication();
    const PresentationModelPtr presentation = svgBenchDeck();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        SvgDocumentExporter exporter(&buffer);
        exporter.writeDocument(*presentation);
        exporter.finish();
        bytes = buffer.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
    state.counters["bytes_per_element"] = double(bytes) / (SVG_BENCH_PAGES * SVG_BENCH_ELEMENTS_PER_PAGE);
    state.SetBytesProcessed(qint64(state.iterations()) * bytes);
}
BENCHMARK(BM_SvgDocumentDeck)->Name("svg/document_deck")->Unit(benchmark::kMillisecond);

} // namespace
