#include "BenchApplication.h"
#include "TextPage.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>
#include <vector>

namespace {

using textpage::Lines;
using textpage::PageSize;
using textpage::layOutPage;
using textpage::paintPage;

QString lineText(int i)
{
    return QStringLiteral("Line %1 of the page: the quick brown fox jumps over the lazy dog, %2 times.")
        .arg(i)
        .arg(i * 7);
}

// 200 one-line text elements of 9 px made, laid out and painted on a
// 2000 x 2000 page: held to 40 ms.
void BM_TextLayoutAndPaint(benchmark::State &state)
{
    ensureBenchApplication();
    QImage page(PageSize, PageSize, QImage::Format_ARGB32_Premultiplied);
    std::vector<QString> texts;
    for (int i = 0; i < Lines; ++i)
        texts.push_back(lineText(i));
    for (auto _ : state) {
        paintPage(page, layOutPage(texts));
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_TextLayoutAndPaint)->Unit(benchmark::kMillisecond);

// The same page painted again from the elements' kept layout: held to 10 ms.
void BM_TextRepaint(benchmark::State &state)
{
    ensureBenchApplication();
    QImage page(PageSize, PageSize, QImage::Format_ARGB32_Premultiplied);
    std::vector<QString> texts;
    for (int i = 0; i < Lines; ++i)
        texts.push_back(lineText(i));
    const std::vector<std::shared_ptr<XText>> laidOut = layOutPage(texts);
    paintPage(page, laidOut);
    for (auto _ : state) {
        paintPage(page, laidOut);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_TextRepaint)->Unit(benchmark::kMillisecond);

} // namespace
