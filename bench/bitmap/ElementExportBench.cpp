#include "gui/BitmapWriter.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include "BenchApplication.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// A group of 2,000 ellipses and rectangles of many colours over 2000 x 2000,
// as an exported selection of a busy page would be.
XComponentPtr busyGroup()
{
    auto group = std::make_shared<XCompound>();
    for (int i = 0; i < 2000; ++i) {
        auto shape = std::make_shared<XShape>();
        const double x = 40.0 * (i % 50);
        const double y = 50.0 * (i / 50);
        shape->setShape(i % 2 ? ShapeBuilder::ellipse(x, y, 36, 44) : ShapeBuilder::rectangle(x, y, 36, 44));
        shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor::fromHsv(i % 360, 180, 230)));
        group->addChild(shape);
    }
    return group;
}

const QRect BOUNDS(0, 0, 2000, 2000);

bool writeAs(int type, const QString &path, const XComponentPtr &element)
{
    switch (type) {
    case 0:
        return BitmapWriter::writePng(true, BOUNDS, path, element);
    case 1:
        return BitmapWriter::writeJpegWithQuality(true, BOUNDS, path, element, 85);
    case 2:
        return BitmapWriter::writeBmp(true, BOUNDS, path, element);
    default:
        return BitmapWriter::writeTiff(true, BOUNDS, path, element);
    }
}

} // namespace

// Painting the group into a 2000 x 2000 image, the part every format shares.
void BM_ElementExportPaint(benchmark::State &state)
{
    ensureBenchApplication();
    const XComponentPtr group = busyGroup();
    QImage image(BOUNDS.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        BitmapWriter::paintElement(true, *group, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ElementExportPaint)->Unit(benchmark::kMillisecond);

// The whole export of the group at 2000 x 2000 (png, jpg, bmp, tif):
// painting, converting, encoding and writing through QSaveFile. Figure: the
// time above BM_ElementExportPaint is the format's conversion and Qt's
// encoder ("bytes" is the file's size); the export adds no pass of its own.
void BM_ElementExportFile(benchmark::State &state)
{
    ensureBenchApplication();
    const XComponentPtr group = busyGroup();
    const int type = int(state.range(0));
    static const char *const suffixes[] = {"png", "jpg", "bmp", "tif"};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.") + QLatin1String(suffixes[type]));
    for (auto _ : state) {
        if (!writeAs(type, path, group)) {
            state.SkipWithError("export failed");
            break;
        }
    }
    state.SetLabel(suffixes[type]);
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_ElementExportFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
