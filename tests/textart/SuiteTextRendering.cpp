/*
 * Turns suite cases into images and measures how far two images differ. A case name leads to an
 * SVG file, which is read as a presentation and its first page painted, and to a PNG file, which
 * is laid on white and scaled. Both come out on a white ground at the size asked for, so that the
 * comparison functions can go through them pixel by pixel. Fonts are registered separately and
 * must be in place before a case is rendered.
 */
#include "SuiteTextRendering.h"

#include "support/ImageCompare.h"

#include "format/DocumentReader.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

#include <QDir>
#include <QFontDatabase>
#include <QPainter>

#include <cstdlib>

namespace suitetext {

bool registerSuiteFonts()
{
    // The static initialiser runs once per process, so further calls return the first result
    // without adding the fonts again.
    static const bool registered = [] {
        const QDir folder(testsupport::sharedFixturePath(QStringLiteral("svg-suite/fonts")));
        const QStringList files = folder.entryList({QStringLiteral("*.ttf")}, QDir::Files);
        for (const QString &file : files)
            QFontDatabase::addApplicationFont(folder.filePath(file));
        return !files.isEmpty();
    }();
    return registered;
}

QString casePath(const QString &name)
{
    // The name carries no extension; callers append ".svg" or ".png", or use the result as a
    // directory.
    return testsupport::sharedFixturePath(QStringLiteral("svg-suite/tests/") + name);
}

QImage renderCase(const QString &name, QString *reason, int pixels)
{
    const PresentationModelPtr deck = DocumentReader::readPresentation(casePath(name) + QStringLiteral(".svg"), reason);
    if (!deck || deck->getPages().isEmpty())
        return QImage();
    const SlideModelPtr page = deck->getPages().first();
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QSize size = page->getDimension();
    // Each axis is scaled on its own to fill the square: a 400 by 200 page drawn at 200 pixels
    // gets the factors 0.5 and 1. A page without a size is painted unscaled, which avoids a
    // division by zero.
    if (size.width() > 0 && size.height() > 0)
        painter.scale(double(pixels) / size.width(), double(pixels) / size.height());
    page->paintPage(painter);
    painter.end();
    return image;
}

QImage referenceOf(const QString &name, int size)
{
    QImage reference(casePath(name) + QStringLiteral(".png"));
    if (reference.isNull())
        return reference;
    // Transparent pixels count as the white page.
    QImage onWhite(reference.size(), QImage::Format_ARGB32);
    onWhite.fill(Qt::white);
    QPainter painter(&onWhite);
    painter.drawImage(0, 0, reference);
    painter.end();
    if (onWhite.width() == size)
        return onWhite;
    return onWhite.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {

struct Counts {
    qint64 differing = 0;
    qint64 inked = 0;
    qint64 total = 0;
};

// Both images must have the same size, because the rows of the second are read with the bounds of
// the first; the callers check this beforehand.
Counts count(const QImage &ours, const QImage &reference, int tolerance)
{
    Counts counts;
    const int margin = std::max(1, ours.width() / 100);
    // The rows are read as QRgb values below, which needs this format, and smooth scaling may
    // return another.
    const QImage a = ours.convertToFormat(QImage::Format_ARGB32);
    const QImage b = reference.convertToFormat(QImage::Format_ARGB32);
    const auto differs = [tolerance](QRgb p, QRgb q) {
        // One channel is enough to make a pixel differ. With a tolerance of 64, a difference of 64
        // still passes and 65 counts.
        return std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
            || std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance;
    };
    const QRgb white = qRgb(255, 255, 255);
    for (int y = margin; y < a.height() - margin; ++y) {
        const QRgb *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = margin; x < a.width() - margin; ++x) {
            ++counts.total;
            if (differs(rowA[x], white) || differs(rowB[x], white))
                ++counts.inked;
            if (differs(rowA[x], rowB[x]))
                ++counts.differing;
        }
    }
    return counts;
}

} // namespace

double differingInkShare(const QImage &ours, const QImage &reference, int tolerance)
{
    if (ours.size() != reference.size() || ours.isNull())
        return 1.0;
    const Counts counts = count(ours, reference, tolerance);
    // No ink means that both images are within the tolerance of white, so they cannot differ by
    // more than it either, and 0 is exact.
    return counts.inked > 0 ? double(counts.differing) / double(counts.inked) : 0.0;
}

double differingShare(const QImage &ours, const QImage &reference, int tolerance)
{
    if (ours.size() != reference.size() || ours.isNull())
        return 1.0;
    const Counts counts = count(ours, reference, tolerance);
    // Images too small to have pixels inside the margin count as wholly different.
    return counts.total > 0 ? double(counts.differing) / double(counts.total) : 1.0;
}

} // namespace suitetext
