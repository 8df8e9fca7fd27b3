/*
 * Measures the time to read a large generated document and the heap it occupies once read. The
 * text is built once, before the timed loop; each pass reads it afresh, checks the element count
 * of the first page and frees the result.
 */
#include "fileIO/LegacyDocumentReader.h"
#include "util/WarningCollector.h"
#include "util/NumberText.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int kShapes = 100000;

// One page of kShapes shapes, each with an id, a transform, a path of five
// segments and a fill by name.
QString document()
{
    QString text;
    // Reserved up front so that appending 100 000 objects does not keep regrowing the string.
    text.reserve(kShapes * 140);
    text += QStringLiteral("<JQVDocument <Slide <Define <Color <id c1 <rgba 255 0 0 128 </Color </Define\n");
    for (int i = 0; i < kShapes; ++i) {
        // Shapes fill rows of 1000: number 1234 is moved to x = 234, y = 1, and the last one to
        // 999, 99.
        const QString x = NumberText::toString(double(i % 1000));
        const QString y = NumberText::toString(double(i / 1000));
        text += QStringLiteral("<Object <type GeomShape <id s") + NumberText::toString(double(i))
                + QStringLiteral(" <transform 1 0 0 1 ") + x + QLatin1Char(' ') + y
                + QStringLiteral(" </transform <path m 0 0 l 10 0 l 10 10 l 0 10 z </path <fill_use c1 </Object\n");
    }
    text += QStringLiteral("<Canvas <dimension 1000 1000 </Canvas </Slide </JQVDocument\n");
    return text;
}

void BM_LegacyReadShapes(benchmark::State &state)
{
    const QString text = document();
    double bytesPerElement = 0.0;
    for (auto _ : state) {
        WarningCollector warnings;
        const size_t before = mallinfo2().uordblks;
        PresentationModelPtr presentation = LegacyDocumentReader::readText(text, &warnings);
        const size_t after = mallinfo2().uordblks;
        benchmark::DoNotOptimize(presentation);
        // A short read would give a flattering time, so a wrong count ends the run with an error
        // and no counters.
        if (!presentation || presentation->getPages().first()->getElements().size() != kShapes) {
            state.SkipWithError("the document did not read");
            return;
        }
        // The sizes are unsigned, so a heap that did not grow counts as 0 instead of wrapping
        // round. The figure spreads the whole document's growth over its shapes, and the last pass
        // is the one reported.
        bytesPerElement = double(after > before ? after - before : 0) / kShapes;
        state.PauseTiming();
        // Freed by hand while the clock is paused; left to the end of the scope, destroying the
        // elements would be timed as reading.
        presentation.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_element"] = bytesPerElement;
    state.counters["elements"] = kShapes;
}

} // namespace

BENCHMARK(BM_LegacyReadShapes)->Unit(benchmark::kMillisecond)->Iterations(3);
