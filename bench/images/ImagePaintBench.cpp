#include "xcomponent/XImage.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// A loaded 4000 x 3000 photo-like image painted scaled to 2000 x 1500 with
// smoothing into an ARGB32 premultiplied target: held to 40 ms a paint. The
// image is decoded once, before the loop; every paint draws the same
// premultiplied handle, so nothing is converted or decoded again.
void ImagePaintScaledSmooth(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.png"));
    {
        QImage source(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(source.scanLine(y));
            for (int x = 0; x < source.width(); ++x)
                line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
        }
        source.save(path, "PNG", 100);
    }
    XImage image(path);
    image.scale(0.5, 0.5);
    const XImage::ImageHandle loaded = image.getImage();
    if (!loaded) {
        state.SkipWithError("the image did not load");
        return;
    }
    QImage target(2000, 1500, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        image.paint(painter);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    if (image.getImage() != loaded)
        state.SkipWithError("the image was loaded again");
}
BENCHMARK(ImagePaintScaledSmooth)->Unit(benchmark::kMillisecond);
