#include "util/GlyphRun.h"
#include "util/TextEngine.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

// Drawing text needs a GUI application; the benchmark main makes none.
void ensureApplication()
{
    static std::unique_ptr<QGuiApplication> application;
    if (QCoreApplication::instance())
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "stellarc_bench";
    static char *argv[] = {name, nullptr};
    application = std::make_unique<QGuiApplication>(argc, argv);
}

constexpr int Lines = 200;
constexpr int PageSize = 2000;
const TextFont PageFont(QStringLiteral("Times New Roman"), false, false, 9.0f);

QString lineText(int i)
{
    return QStringLiteral("Line %1 of the page: the quick brown fox jumps over the lazy dog, %2 times.")
        .arg(i)
        .arg(i * 7);
}

void paintPage(QImage &page, const std::vector<GlyphRun> &runs)
{
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    for (int i = 0; i < Lines; ++i)
        runs[std::size_t(i)].draw(painter, QPointF(20.0, 10.0 * (i + 1)));
}

// 200 one-line texts of 9 px laid out and painted on a 2000 x 2000 page:
// held to 40 ms.
void BM_TextLayoutAndPaint(benchmark::State &state)
{
    ensureApplication();
    QImage page(PageSize, PageSize, QImage::Format_ARGB32_Premultiplied);
    std::vector<QString> texts;
    for (int i = 0; i < Lines; ++i)
        texts.push_back(lineText(i));
    for (auto _ : state) {
        std::vector<GlyphRun> runs;
        runs.reserve(Lines);
        for (const QString &text : texts)
            runs.push_back(TextEngine::layoutLine(PageFont, text));
        paintPage(page, runs);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_TextLayoutAndPaint)->Unit(benchmark::kMillisecond);

// The same page painted again from its kept layout: held to 10 ms.
void BM_TextRepaint(benchmark::State &state)
{
    ensureApplication();
    QImage page(PageSize, PageSize, QImage::Format_ARGB32_Premultiplied);
    std::vector<GlyphRun> runs;
    for (int i = 0; i < Lines; ++i)
        runs.push_back(TextEngine::layoutLine(PageFont, lineText(i)));
    paintPage(page, runs);
    for (auto _ : state) {
        paintPage(page, runs);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_TextRepaint)->Unit(benchmark::kMillisecond);

} // namespace
