/*
 * Splits the image into strips of rows that pool threads paint in parallel straight into its pixel
 * buffer, or uses one painter when bandCount gives 1 or the pixel format differs. The calling
 * thread prepares the elements first and then waits until the strips are done.
 */
#include "export/BandedPagePainter.h"

#include "page/PaintConcurrency.h"
#include "page/SlideModel.h"

#include <QList>
#include <QPainter>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <mutex>

namespace {

// Below these a single painter is as quick.
constexpr qint64 MIN_BANDED_PIXELS = 512 * 512;
constexpr qsizetype MIN_BANDED_ELEMENTS = 64;
constexpr int MIN_BAND_ROWS = 64;

void prepare(QPainter &graphics, const QTransform &pageToImage)
{
    graphics.setTransform(pageToImage, true);
    graphics.setRenderHint(QPainter::Antialiasing, true);
    graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

} // namespace

int BandedPagePainter::bandCount(const QSize &size, qsizetype elementCount)
{
    // The 64-bit product keeps a large image's pixel count from overflowing.
    if (qint64(size.width()) * size.height() < MIN_BANDED_PIXELS || elementCount < MIN_BANDED_ELEMENTS)
        return 1;
    // 1000 rows allow 15 bands of at least 64 rows; with 8 threads that becomes 8.
    return std::clamp(size.height() / MIN_BAND_ROWS, 1, std::max(1, QThread::idealThreadCount()));
}

void BandedPagePainter::paint(SlideModel &page, QImage &image, const QTransform &pageToImage)
{
    const XComponentList &elements = std::as_const(page).getElements();
    const int bands = bandCount(image.size(), elements.size());
    if (bands <= 1 || image.format() != QImage::Format_ARGB32_Premultiplied) {
        QPainter graphics(&image);
        prepare(graphics, pageToImage);
        page.paintPage(graphics);
        return;
    }
    // Every band reads what the elements cache, none fills it.
    PaintConcurrency::prepare(elements);
    // bits() detaches the image here, before a worker writes; the strips share no row, so the
    // pixels need no lock.
    uchar *const pixels = image.bits();
    const qsizetype rowBytes = image.bytesPerLine();
    const int width = image.width();
    const int height = image.height();
    QList<int> starts;
    for (int band = 0; band < bands; ++band)
        starts.append(int(qint64(height) * band / bands));
    std::mutex alone;
    QtConcurrent::blockingMap(starts, [&](const int &top) {
        // Bands have at least 64 rows, so the starts differ and each value finds its own index.
        const qsizetype index = starts.indexOf(top);
        const int bottom = index + 1 < starts.size() ? starts.at(index + 1) : height;
        // The band's rows of the image, painted in place.
        QImage band(pixels + rowBytes * top, width, bottom - top, rowBytes, QImage::Format_ARGB32_Premultiplied);
        QPainter graphics(&band);
        // The shift comes first and pageToImage is combined with it, so image row top lands on the
        // strip's row 0.
        graphics.translate(0, -top);
        prepare(graphics, pageToImage);
        page.paintPagePart(graphics, alone);
    });
}
