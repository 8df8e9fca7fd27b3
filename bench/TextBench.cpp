#include "xcomponent/XText.h"

#include "BenchApplication.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

constexpr int Lines = 200;
constexpr int PageSize = 2000;
const TextFont PageFont(QStringLiteral("Times New Roman"), false, false, 9.0f);

QString lineText(int i)
{
    return QStringLiteral("Line %1 of the page: the quick brown fox jumps over the lazy dog, %2 times.")
        .arg(i)
        .arg(i * 7);
}

// One text element per line, placed down the page.
std::vector<std::shared_ptr<XText>> layOutPage(const std::vector<QString> &texts)
{
    std::vector<std::shared_ptr<XText>> page;
    page.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto text = std::make_shared<XText>();
        text->setFont(true, PageFont);
        text->setText(texts[i]);
        text->translate(20.0, 10.0 * double(i + 1));
        page.push_back(text);
    }
    return page;
}

void paintPage(QImage &page, const std::vector<std::shared_ptr<XText>> &texts)
{
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const std::shared_ptr<XText> &text : texts)
        text->paint(painter);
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
