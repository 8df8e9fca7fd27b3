#include "BenchApplication.h"

#include "notation/NotationLayoutContext.h"
#include "notation/NotationParser.h"
#include "notation/SymbolTable.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

// Parsing 200 one-line notation texts of 9 px into runs and measuring the
// bounds of every run. Held to at most 5 ms.
void BM_ParseAndMeasure200Texts(benchmark::State &state)
{
    ensureBenchApplication();
    SymbolTable::tables(); // loaded once per program, not timed
    const TextFont font(QStringLiteral("Liberation Serif"), false, false, 9.0f);
    const QString markup = QStringLiteral("{$bold$a} {$size=12pt;fg=red$b} &alpha; c");
    qint64 runs = 0;
    for (auto _ : state) {
        for (int text = 0; text < 200; ++text) {
            NotationLayoutContext context(font);
            NotationParser::parse(markup, context);
            for (const TextRunPtr &run : context.getRuns())
                benchmark::DoNotOptimize(run->getBounds());
            runs += context.getRuns().size();
        }
    }
    state.counters["runs"] = benchmark::Counter(double(runs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParseAndMeasure200Texts)->Unit(benchmark::kMillisecond);

} // namespace
