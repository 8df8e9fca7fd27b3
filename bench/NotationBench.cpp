#include "BenchApplication.h"
#include "TextPage.h"

#include "notation/NotationLayout.h"
#include "notation/SymbolTable.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <iterator>
#include <vector>

namespace {

// The notation lines of the text page, one case each. Every line is held to
// the figures of the page below; the constructs add their rows as they come.
struct NotationLine
{
    const char *name;
    const char *markup;
};
const NotationLine PageLines[] = {
    {"styles and symbols", "{$bold$a} {$size=12pt$b} &alpha; c d"},
    {"scripts and fractions", "x^{2}_{i} + \\frac{{a+1}{b}} = y"},
    {"arrows", "A \\xrarrow{_{n}f} B = \\orarrow{AB}"},
    {"accents and frames", "\\vec{v} + \\boxed{x} = \\circled{1}"},
    {"radicals and fences", "\\sqrt{x^{2}+\\frac{{1}{n}}} = \\parths{a_{i}}"},
};

std::vector<QString> pageTexts(const NotationLine &line)
{
    return std::vector<QString>(textpage::Lines, QString::fromUtf8(line.markup));
}

// The text page with a notation line in each of its 200 texts, parsed, laid
// out and painted: held to 40 ms.
void BM_NotationLayoutAndPaint(benchmark::State &state)
{
    ensureBenchApplication();
    SymbolTable::tables(); // loaded once per program, not timed
    const NotationLine &line = PageLines[state.range(0)];
    state.SetLabel(line.name);
    QImage page(textpage::PageSize, textpage::PageSize, QImage::Format_ARGB32_Premultiplied);
    const std::vector<QString> texts = pageTexts(line);
    for (auto _ : state) {
        textpage::paintPage(page, textpage::layOutPage(texts, true));
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_NotationLayoutAndPaint)
    ->DenseRange(0, int(std::size(PageLines)) - 1)
    ->Unit(benchmark::kMillisecond);

// The same page painted again from the texts' kept layout: held to 10 ms.
void BM_NotationRepaint(benchmark::State &state)
{
    ensureBenchApplication();
    SymbolTable::tables();
    const NotationLine &line = PageLines[state.range(0)];
    state.SetLabel(line.name);
    QImage page(textpage::PageSize, textpage::PageSize, QImage::Format_ARGB32_Premultiplied);
    const std::vector<std::shared_ptr<XText>> laidOut = textpage::layOutPage(pageTexts(line), true);
    textpage::paintPage(page, laidOut);
    for (auto _ : state) {
        textpage::paintPage(page, laidOut);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_NotationRepaint)->DenseRange(0, int(std::size(PageLines)) - 1)->Unit(benchmark::kMillisecond);

// A paragraph of 10 000 characters parsed and wrapped at 300: held to 5 ms,
// a time that grows with the length of the paragraph, not its square.
void BM_NotationWrapParagraph(benchmark::State &state)
{
    ensureBenchApplication();
    const QString sentence = QStringLiteral("The quick brown fox jumps over the lazy dog near the quiet river bank. ");
    QString paragraph;
    while (paragraph.size() < state.range(0))
        paragraph += sentence;
    paragraph.truncate(state.range(0));
    const TextFont font(QStringLiteral("Times New Roman"), false, false, 16.0f);
    qsizetype lines = 0;
    for (auto _ : state) {
        NotationLayoutContext context(font);
        NotationLayout::parse(paragraph, context);
        const TextRunList runs = NotationLayout::layoutLines(true, 300.0f, 1.0f, context);
        lines += runs.last()->getLines().size();
    }
    state.counters["lines"] = benchmark::Counter(double(lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NotationWrapParagraph)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace
