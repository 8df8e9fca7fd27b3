#include "BenchApplication.h"

#include "export/SvgDocumentExporter.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XText.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

constexpr int PAGES = 50;
constexpr int ELEMENTS_PER_PAGE = 200;

PaintAgentPtr colour(int n)
{
    return std::make_shared<ColorPaintAgent>(QColor((n * 37) % 256, (n * 91) % 256, (n * 53) % 256));
}

std::shared_ptr<XShape> shape(const GeneralPath &outline, const ShapeOrigin &origin, const PaintAgentPtr &fill)
{
    auto element = std::make_shared<XShape>();
    element->setShape(outline, origin);
    element->setFillPaint(fill);
    return element;
}

// 50 pages of 200 elements each: rectangles, ellipses filled with one of 20
// gradients, paths of line and cubic segments, groups of two rectangles and
// texts, in turn over a grid.
PresentationModelPtr deck()
{
    QList<PaintAgentPtr> gradients;
    for (int g = 0; g < 20; ++g)
        gradients.append(std::make_shared<LinearGradientPaintAgent>(
            0.0f, 0.0f, 40.0f, 40.0f, QList<QColor>{QColor(g * 12, 40, 200), QColor(250, g * 12, 30)},
            QList<float>{0.0f, 1.0f}, 0));
    auto presentation = std::make_shared<PresentationModel>(SlideModelPtr());
    for (int p = 0; p < PAGES; ++p) {
        auto page = std::make_shared<SlideModel>(SlideModel::defaultDimension());
        for (int e = 0; e < ELEMENTS_PER_PAGE; ++e) {
            const float x = float(e % 20) * 40.0f;
            const float y = float(e / 20) * 100.0f;
            const int n = p * ELEMENTS_PER_PAGE + e;
            XComponentPtr element;
            switch (e % 5) {
            case 0:
                element = shape(ShapeBuilder::rectangle(x, y, 30, 20), ShapeOrigin::rectangle(x, y, 30, 20), colour(n));
                break;
            case 1:
                element = shape(ShapeBuilder::ellipse(x, y, 30, 20), ShapeOrigin::ellipse(x + 15, y + 10, 15, 10),
                                gradients[n % gradients.size()]);
                break;
            case 2: {
                GeneralPath path;
                path.moveTo(x, y);
                path.lineTo(x + 30, y + 5);
                path.curveTo(x + 35, y + 20, x + 10, y + 30, x, y + 20);
                path.closePath();
                element = shape(path, ShapeOrigin(), colour(n));
                break;
            }
            case 3: {
                auto group = std::make_shared<XCompound>();
                group->setChildren({shape(ShapeBuilder::rectangle(x, y, 12, 12), ShapeOrigin::rectangle(x, y, 12, 12),
                                          colour(n)),
                                    shape(ShapeBuilder::rectangle(x + 15, y, 12, 12),
                                          ShapeOrigin::rectangle(x + 15, y, 12, 12), colour(n + 1))});
                element = group;
                break;
            }
            default: {
                auto text = std::make_shared<XText>();
                text->setText(QStringLiteral("Text %1").arg(n));
                text->translate(x, y + 20);
                element = text;
                break;
            }
            }
            page->addObject(element);
        }
        presentation->addPage(page);
    }
    return presentation;
}

// The whole deck written into memory. No figure is named for it yet: it is
// the document writer's part of the whole-file SVG export, beside which it
// is read.
void BM_SvgDocumentDeck(benchmark::State &state)
{
    ensureBenchApplication();
    const PresentationModelPtr presentation = deck();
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
    state.counters["bytes_per_element"] = double(bytes) / (PAGES * ELEMENTS_PER_PAGE);
    state.SetBytesProcessed(qint64(state.iterations()) * bytes);
}
BENCHMARK(BM_SvgDocumentDeck)->Name("svg/document_deck")->Unit(benchmark::kMillisecond);

} // namespace
