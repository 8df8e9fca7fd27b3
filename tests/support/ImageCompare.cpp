/*
 * Measures how alike two renderings are, from strict to lenient. The strict path compares the
 * channels of pixels at the same place. The ink path first reduces each image to a mask of
 * non-white pixels and grows it, so that lines shifted by a pixel still meet. A further check
 * hands two image files to an external program. The images are converted to a 32-bit format before
 * their scan lines are read as QRgb, and the fixture paths come from folders set at build time.
 */
#include "support/ImageCompare.h"

#include <QDir>
#include <QList>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace testsupport {

ImageDifference compareImages(const QImage &a, const QImage &b, int channelTolerance)
{
    ImageDifference result;
    // Images of different sizes return with both counts still 0, so sameSize has to be read before
    // them.
    if (a.size() != b.size())
        return result;
    result.sameSize = true;
    const QImage ca = a.convertToFormat(QImage::Format_ARGB32);
    const QImage cb = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < ca.height(); ++y) {
        const auto *ra = reinterpret_cast<const QRgb *>(ca.constScanLine(y));
        const auto *rb = reinterpret_cast<const QRgb *>(cb.constScanLine(y));
        for (int x = 0; x < ca.width(); ++x) {
            const int deltas[] = {std::abs(qAlpha(ra[x]) - qAlpha(rb[x])), std::abs(qRed(ra[x]) - qRed(rb[x])),
                                  std::abs(qGreen(ra[x]) - qGreen(rb[x])), std::abs(qBlue(ra[x]) - qBlue(rb[x]))};
            // The worst channel stands for the pixel: differences of 0, 3, 7 and 2 count as 7,
            // which differs at tolerance 6 but not at 7.
            const int delta = *std::max_element(std::begin(deltas), std::end(deltas));
            result.maxChannelDelta = std::max(result.maxChannelDelta, delta);
            if (delta > channelTolerance)
                ++result.differingPixels;
        }
    }
    return result;
}

bool imagesMatch(const QImage &a, const QImage &b, int channelTolerance, int maxDifferingPixels)
{
    const ImageDifference d = compareImages(a, b, channelTolerance);
    // sameSize is needed here, since a size mismatch also reports 0 differing pixels.
    return d.sameSize && d.differingPixels <= maxDifferingPixels;
}

namespace {

// The pixels with ink: some channel below the threshold.
std::vector<char> inkMask(const QImage &image, int whiteThreshold)
{
    // One char a pixel, row after row without padding: pixel (x, y) is at y * width + x. The
    // values are exactly 0 or 1, so that compareInk can add them up.
    std::vector<char> mask(std::size_t(image.width()) * std::size_t(image.height()), 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            mask[std::size_t(y) * std::size_t(image.width()) + std::size_t(x)] =
                std::min({qRed(p), qGreen(p), qBlue(p)}) < whiteThreshold ? 1 : 0;
        }
    }
    return mask;
}

// The mask grown by `radius` pixels in each direction (a square).
std::vector<char> dilate(const std::vector<char> &mask, int width, int height, int radius)
{
    // The growth goes into a second mask; written into the one being read, new pixels would grow
    // again and the ink would spread across the image.
    std::vector<char> grown(mask.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!mask[std::size_t(y) * std::size_t(width) + std::size_t(x)])
                continue;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int gx = x + dx;
                    const int gy = y + dy;
                    // Ink at the border grows only inwards; without this test, x = -1 would land
                    // at the end of the row above.
                    if (gx >= 0 && gy >= 0 && gx < width && gy < height)
                        grown[std::size_t(gy) * std::size_t(width) + std::size_t(gx)] = 1;
                }
            }
        }
    }
    return grown;
}

// The ink mask of the top left w x h of image, grown by one pixel.
QList<bool> dilatedInk(const QImage &image, int w, int h)
{
    // Alpha is dropped here, not composed onto white as in compareInk, so a fully transparent
    // black pixel counts as ink.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QList<bool> ink(qsizetype(w) * h, false);
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = row[x];
            // Paper needs all three channels at 240 or more: (240, 240, 240) is skipped, (239,
            // 255, 255) is ink.
            if (qRed(p) >= 240 && qGreen(p) >= 240 && qBlue(p) >= 240)
                continue;
            // The bounds are clamped to the w x h area, so a corner pixel marks four entries and
            // an inner one nine.
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx)
                    ink[qsizetype(ny) * w + nx] = true;
            }
        }
    }
    return ink;
}

} // namespace

InkComparison compareInk(const QImage &a, const QImage &b, int dilation, int whiteThreshold)
{
    InkComparison result;
    // Two null images have equal sizes, so they need their own test; the mean below would divide
    // by zero for them.
    if (a.size() != b.size() || a.isNull())
        return result;
    // Composed onto white, as a page is seen.
    const auto onWhite = [](const QImage &image) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        return flat;
    };
    const QImage ca = onWhite(a);
    const QImage cb = onWhite(b);
    const int width = ca.width();
    const int height = ca.height();
    const std::vector<char> inkA = inkMask(ca, whiteThreshold);
    const std::vector<char> inkB = inkMask(cb, whiteThreshold);
    const std::vector<char> nearA = dilate(inkA, width, height, dilation);
    const std::vector<char> nearB = dilate(inkB, width, height, dilation);
    qint64 matched = 0;
    for (std::size_t i = 0; i < inkA.size(); ++i) {
        result.inkA += inkA[i];
        result.inkB += inkB[i];
        // The two directions are counted apart, each against the other image's grown mask. If 9 of
        // 10 ink pixels of a lie near b's, and all 8 of b's near a's, the overlap is 17 / 18,
        // about 0.94.
        matched += (inkA[i] && nearB[i]) + (inkB[i] && nearA[i]);
    }
    // Summed in 64 bits, as the two counts together could exceed an int.
    const qint64 ink = qint64(result.inkA) + result.inkB;
    result.overlap = ink == 0 ? 1.0 : double(matched) / double(ink);
    double difference = 0.0;
    for (int y = 0; y < height; ++y) {
        const auto *ra = reinterpret_cast<const QRgb *>(ca.constScanLine(y));
        const auto *rb = reinterpret_cast<const QRgb *>(cb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            difference += std::abs(qRed(ra[x]) - qRed(rb[x])) + std::abs(qGreen(ra[x]) - qGreen(rb[x]))
                          + std::abs(qBlue(ra[x]) - qBlue(rb[x]));
        }
    }
    // Scaled by three channels of 255 levels, so black against white all over gives 1.
    result.meanColorDifference = difference / (3.0 * 255.0 * double(width) * double(height));
    return result;
}

double inkIoU(const QImage &a, const QImage &b)
{
    // Images of unequal size are laid over each other at their top left corners; what sticks out
    // on the right or below is ignored.
    const int w = std::min(a.width(), b.width());
    const int h = std::min(a.height(), b.height());
    const QList<bool> inkA = dilatedInk(a, w, h);
    const QList<bool> inkB = dilatedInk(b, w, h);
    qsizetype both = 0;
    qsizetype either = 0;
    for (qsizetype i = 0; i < inkA.size(); ++i) {
        both += inkA[i] && inkB[i];
        either += inkA[i] || inkB[i];
    }
    // 40 pixels in both masks and 50 in either give 0.8. When one image is null the masks are
    // empty and the result is 1, whereas shareWithin answers 0.
    return either == 0 ? 1.0 : double(both) / double(either);
}

double shareWithin(const QImage &a, const QImage &b, int levels)
{
    const int w = std::min(a.width(), b.width());
    const int h = std::min(a.height(), b.height());
    if (w <= 0 || h <= 0)
        return 0.0;
    const QImage ca = a.convertToFormat(QImage::Format_RGB32);
    const QImage cb = b.convertToFormat(QImage::Format_RGB32);
    qsizetype close = 0;
    for (int y = 0; y < h; ++y) {
        const auto *ra = reinterpret_cast<const QRgb *>(ca.constScanLine(y));
        const auto *rb = reinterpret_cast<const QRgb *>(cb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The condition adds 1 or 0: all three channels must be within levels, so one channel
            // that is off rules the pixel out.
            close += std::abs(qRed(ra[x]) - qRed(rb[x])) <= levels && std::abs(qGreen(ra[x]) - qGreen(rb[x])) <= levels
                     && std::abs(qBlue(ra[x]) - qBlue(rb[x])) <= levels;
        }
    }
    return double(close) / (double(w) * h);
}

std::optional<double> differingPixelsByCompare(const QString &first, const QString &second, const QString &fuzz)
{
    const QString compare = QStandardPaths::findExecutable(QStringLiteral("compare"));
    if (compare.isEmpty())
        return std::nullopt;
    QProcess diff;
    // The null: target discards the difference image, as only the count is wanted.
    diff.start(compare, {QStringLiteral("-metric"), QStringLiteral("AE"), QStringLiteral("-fuzz"), fuzz, first, second,
                         QStringLiteral("null:")});
    // Also false when the process could not start. The exit code is not looked at, because compare
    // exits with 1 for images that merely differ.
    if (!diff.waitForFinished(30000))
        return std::nullopt;
    // The count goes to the error output (a second figure may follow).
    const QString output = QString::fromLatin1(diff.readAllStandardError()).trimmed();
    bool ok = false;
    // Only the text before the first space is parsed: "1234 (0.018)" gives 1234. Reading a double
    // also accepts a large count written with an exponent.
    const double differing = output.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    return ok ? std::optional<double>(differing) : std::nullopt;
}

QString fixturePath(const QString &relative)
{
    // The macro must be a string literal, since QStringLiteral is applied to it.
    return QStringLiteral(STELLARC_TEST_FIXTURES) + QLatin1Char('/') + relative;
}

QString sharedFixturePath(const QString &relative)
{
    // The ".." is resolved in the text alone: a source folder /a/b leads to /a/shared/fixtures/.
    return QDir::cleanPath(QStringLiteral(STELLARC_SOURCE_DIR) + QStringLiteral("/../shared/fixtures/") + relative);
}

} // namespace testsupport
