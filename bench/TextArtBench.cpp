#include "xcomponent/XTextArt.h"

#include "BenchApplication.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 40 lines of 50 characters each.
QString fortyLines()
{
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines.append(QStringLiteral("Line %1: the quick brown fox jumps over the dog.").arg(i, 2, 10, QLatin1Char('0')));
    return lines.join(u'\n');
}

// The outline of a 40-line text art of 2000 characters built once: held to
// 20 ms.
void BM_TextArtOutline(benchmark::State &state)
{
    ensureBenchApplication();
    const QString text = fortyLines();
    auto art = std::make_shared<XTextArt>();
    art->setWordWrap(false);
    art->setFont(true, TextFont(QStringLiteral("DejaVu Sans"), false, false, 14.0f));
    art->setText(text);
    for (auto _ : state) {
        art->buildOutline();
        benchmark::DoNotOptimize(art->getOutlinePath().segmentCount());
    }
    state.counters["characters"] = double(text.size());
}
BENCHMARK(BM_TextArtOutline)->Unit(benchmark::kMillisecond);

} // namespace
