#include "config/UIResources.h"
#include "notation/MarkupTokenizer.h"
#include "notation/SymbolTable.h"
#include "notation/SymbolTableData.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace {

// The markups of the tokenizer's test table, repeated to 100 KB.
QString markupText()
{
    const QStringList markups = {
        QStringLiteral("ab^c"), QStringLiteral("x^{2}"), QStringLiteral("{{a}}"), QStringLiteral("{}"),
        QStringLiteral("\\frac{$m${a}{b}}"), QStringLiteral("{$x=5{a}"), QStringLiteral("&theta)"),
        QStringLiteral("&theta;)"), QStringLiteral("&theta x"), QStringLiteral("&bull&"),
        QStringLiteral("&nosuch;"), QStringLiteral("\\sin(x)"), QStringLiteral("\\abc^{2}"),
        QStringLiteral("\\{abc"), QStringLiteral("\\\\"), QStringLiteral("&#x2192;"),
        QStringLiteral("{$size=12pt;bold$(1&minus;r)&times;&sin^{2}(&theta)}"),
    };
    const QString unit = markups.join(u' ');
    QString text;
    while (text.size() < 100 * 1024)
        text += unit;
    return text.left(100 * 1024);
}

// Tokenizing 100 KB of markup, every token read. Held to at most 2 ms.
void BM_TokenizeMarkup100K(benchmark::State &state)
{
    const QString text = markupText();
    SymbolTable::tables(); // loaded once per program, not timed
    qint64 tokens = 0;
    for (auto _ : state) {
        MarkupTokenizer tokenizer;
        tokenizer.setText(text);
        while (tokenizer.next() != MarkupTokenizer::END)
            ++tokens;
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * qint64(sizeof(QChar)));
}
BENCHMARK(BM_TokenizeMarkup100K)->Unit(benchmark::kMicrosecond);

// Loading the symbol and template tables of the program's resources into a
// fresh table. Held to at most 5 ms.
void BM_LoadSymbolTables(benchmark::State &state)
{
    UIResources::registerResources();
    for (auto _ : state) {
        const SymbolTableData tables = SymbolTableData::load(QStringLiteral(":/config/ntext/"));
        benchmark::DoNotOptimize(tables.allSymbols().size());
    }
}
BENCHMARK(BM_LoadSymbolTables)->Unit(benchmark::kMicrosecond);

} // namespace
