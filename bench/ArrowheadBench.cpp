#include "util/Random48.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ArrowheadFactory.h"
#include "xcomponent/XShape.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPageSize = 1000;
constexpr int kLines = 10000;

// A page of 10 000 lines of up to 200 units in every direction, the same on
// every run; with arrowheads, the filled triangle at both ends of each.
std::vector<std::shared_ptr<XShape>> page(bool arrowheads)
{
    Random48 random(27);
    const QList<ArrowStyle> styles = ArrowheadFactory::getPredefinedStyleSets()[11];
    std::vector<std::shared_ptr<XShape>> lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        const double x = random.nextDouble() * kPageSize;
        const double y = random.nextDouble() * kPageSize;
        auto line = std::make_shared<XShape>();
        line->setShape(ShapeBuilder::line(x, y, x + random.nextDouble() * 400 - 200,
                                          y + random.nextDouble() * 400 - 200));
        if (arrowheads)
            line->setArrowStyles(styles);
        lines.push_back(line);
    }
    return lines;
}

void paintPage(benchmark::State &state, bool arrowheads)
{
    const auto lines = page(arrowheads);
    QImage image(kPageSize, kPageSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto &line : lines)
            line->paint(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

// Painting the page without arrowheads: the reference of the next case.
void PaintLines(benchmark::State &state)
{
    paintPage(state, false);
}
BENCHMARK(PaintLines)->Unit(benchmark::kMillisecond);

// The same page with an arrowhead at each end of every line. The heads are
// placed when the lines are made and not measured again on a repaint, so the
// difference to PaintLines is the painting of 20 000 small filled and
// outlined triangles (about 1.5 to 2.5 times PaintLines on a busy machine).
void PaintLinesWithArrowheads(benchmark::State &state)
{
    paintPage(state, true);
}
BENCHMARK(PaintLinesWithArrowheads)->Unit(benchmark::kMillisecond);
