#include "support/ImageCompare.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

ImageDifference compareImages(const QImage &a, const QImage &b, int channelTolerance)
{
    ImageDifference result;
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
    return d.sameSize && d.differingPixels <= maxDifferingPixels;
}

std::optional<double> differingPixelsByCompare(const QString &first, const QString &second, const QString &fuzz)
{
    const QString compare = QStandardPaths::findExecutable(QStringLiteral("compare"));
    if (compare.isEmpty())
        return std::nullopt;
    QProcess diff;
    diff.start(compare, {QStringLiteral("-metric"), QStringLiteral("AE"), QStringLiteral("-fuzz"), fuzz, first, second,
                         QStringLiteral("null:")});
    if (!diff.waitForFinished(30000))
        return std::nullopt;
    // The count goes to the error output (a second figure may follow).
    const QString output = QString::fromLatin1(diff.readAllStandardError()).trimmed();
    bool ok = false;
    const double differing = output.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    return ok ? std::optional<double>(differing) : std::nullopt;
}

QString fixturePath(const QString &relative)
{
    return QStringLiteral(STELLARC_TEST_FIXTURES) + QLatin1Char('/') + relative;
}

QString sharedFixturePath(const QString &relative)
{
    return QDir::cleanPath(QStringLiteral(STELLARC_SOURCE_DIR) + QStringLiteral("/../shared/fixtures/") + relative);
}

} // namespace testsupport
