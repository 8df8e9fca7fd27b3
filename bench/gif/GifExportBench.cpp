#include "export/GifEncoder.h"
#include "export/GifFrame.h"
#include "export/GifWriter.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XText.h"

#include "../BenchApplication.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int FrameCount = 100;
constexpr int Width = 800;
constexpr int Height = 600;
constexpr double DiscRadius = 90.0;

XComponentPtr gradientBackdrop()
{
    auto backdrop = std::make_shared<XShape>();
    backdrop->setShape(ShapeBuilder::rectangle(0, 0, Width, Height));
    backdrop->setFillPaint(std::make_shared<LinearGradientPaintAgent>(
        0.0f, 0.0f, float(Width), float(Height), QList<QColor>{QColor(20, 40, 120), QColor(240, 200, 60)},
        QList<float>{0.0f, 1.0f}, 0));
    backdrop->setStrokePaint(nullptr);
    return backdrop;
}

// The disc of frame n, moving from the left to the right and down.
XComponentPtr movingDisc(int n)
{
    const double x = 100.0 + 6.0 * n;
    const double y = 150.0 + 3.0 * n;
    auto disc = std::make_shared<XShape>();
    disc->setShape(ShapeBuilder::ellipse(x - DiscRadius, y - DiscRadius, 2 * DiscRadius, 2 * DiscRadius));
    disc->setFillPaint(std::make_shared<RadialGradientPaintAgent>(
        float(x), float(y), float(x + DiscRadius), float(y), std::nullopt,
        QList<QColor>{QColor(255, 255, 255), QColor(200, 30, 30)}, QList<float>{0.0f, 1.0f}, 0));
    disc->setStrokePaint(nullptr);
    return disc;
}

XComponentPtr caption(int n)
{
    auto text = std::make_shared<XText>();
    text->setFont(true, TextFont(QStringLiteral("DejaVu Sans"), true, false, 36.0f));
    text->setText(QStringLiteral("Frame %1 of the animation").arg(n + 1));
    text->translate(60.0, 540.0);
    return text;
}

// 100 pages of 800 x 600: a gradient, a radial-gradient disc that moves and
// a line of text.
PresentationModelPtr animation()
{
    auto presentation = std::make_shared<PresentationModel>(nullptr);
    const XComponentPtr backdrop = gradientBackdrop();
    for (int n = 0; n < FrameCount; ++n) {
        auto page = std::make_shared<SlideModel>(QSize(Width, Height));
        page->setBackgroundColor(Qt::white);
        page->setPageDuration(0.04f);
        page->addElement(backdrop);
        page->addElement(movingDisc(n));
        page->addElement(caption(n));
        presentation->addPage(page);
    }
    presentation->setSlideshowRepeatLimit(0);
    return presentation;
}

// For bench/gif/compare.sh: the pages as single-frame GIFs in the folder
// STELLARC_GIF_FRAMES names, written once.
void writeFramesForComparison(const PresentationModel &presentation)
{
    static bool written = false;
    const QString folder = qEnvironmentVariable("STELLARC_GIF_FRAMES");
    if (written || folder.isEmpty())
        return;
    written = true;
    QDir().mkpath(folder);
    GifWriter writer(false);
    for (int n = 0; n < presentation.getPageCount(); ++n)
        writer.writePage(false, 1.0f, 1.0f, QStringLiteral("%1/f%2.gif").arg(folder).arg(n, 3, 10, QLatin1Char('0')),
                         *presentation.getPages()[n]);
}

// 100 frames of 800 x 600 rendered, mapped onto the indexed colours and
// encoded in memory: held to 0.75 x the time gifsicle -O2 takes to merge
// the same frames as GIFs (bench/gif/compare.sh measures both).
void BM_GifFramesRenderMapEncode(benchmark::State &state)
{
    ensureBenchApplication();
    const PresentationModelPtr presentation = animation();
    writeFramesForComparison(*presentation);
    GifWriter writer(false);
    for (auto _ : state) {
        GifEncoder encoder;
        encoder.setLoopCount(0);
        for (const SlideModelPtr &page : presentation->getPages()) {
            encoder.addFrame(writer.renderPage(*page, 1.0f, 1.0f, false));
            encoder.getFrameAt(encoder.getFrameCount() - 1)->setDelay(4);
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        encoder.encode(buffer);
        benchmark::DoNotOptimize(buffer.data().size());
    }
}
BENCHMARK(BM_GifFramesRenderMapEncode)->Name("gif/frames")->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole export of the same animation as the export command runs it
// (more than 8,192,000 pixels: the two-pass writer renders every page
// twice), with and without the optimise option.
void BM_GifExportPresentation(benchmark::State &state)
{
    ensureBenchApplication();
    const PresentationModelPtr presentation = animation();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("animation.gif"));
    const bool optimize = state.range(0) != 0;
    for (auto _ : state) {
        GifWriter writer(optimize);
        writer.writePresentation(1.0f, false, 100, path, *presentation);
    }
}
BENCHMARK(BM_GifExportPresentation)
    ->Name("gif/export")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
