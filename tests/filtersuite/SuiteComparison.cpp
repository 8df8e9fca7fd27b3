/*
 * Measures how far two images differ and holds the limits that difference is judged by. A
 * ComparisonMask says which pixels count; ImageStats::compare walks them once and stores sums and
 * a histogram, from which means, shares and the description are derived for whatever level is
 * asked. SuiteBounds::set fills the limits from text, and reducedReference shrinks a larger
 * picture to the compared size.
 */
#include "SuiteComparison.h"

#include "util/MathUtil.h"
#include "util/NumberParser.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdlib>

bool SuiteBounds::set(bool reference, const QString &keyValue)
{
    // Every check stands before its assignment, so a refused bound keeps its earlier value.
    const QString key = keyValue.section(u'=', 0, 0);
    const std::optional<double> value = NumberParser::parseFiniteDouble(keyValue.section(u'=', 1));
    if (!value || *value < 0.0)
        return false;
    // Levels are compared with whole channel differences, so only whole numbers up to 255 pass:
    // "level=10" is stored, "level=10.5" and "level=256" are refused.
    const auto level = [&](int &target) {
        if (*value > 255.0 || *value != std::floor(*value))
            return false;
        target = MathUtil::toInt(*value);
        return true;
    };
    // "mean" is a key on both sides and sets a different field for each. The shares are fractions,
    // not percentages: "beyond=0.01" allows one pixel in a hundred.
    if (reference) {
        if (key == u"mean")
            referenceMean = *value;
        else if (key == u"level")
            return level(referenceLevel);
        else if (key == u"beyond")
            referenceBeyondShare = *value;
        else
            return false;
        return true;
    }
    if (key == u"within")
        return level(rsvgWithinLevel);
    if (key == u"hard")
        return level(rsvgHardLevel);
    if (key == u"share")
        rsvgWithinShare = *value;
    else if (key == u"mean")
        rsvgMean = *value;
    else
        return false;
    return true;
}

ComparisonMask::ComparisonMask(const QSize &size)
    : m_size(size), m_width(size.width()), m_included(std::size_t(size.width()) * std::size_t(size.height()), 1)
{
}

void ComparisonMask::exclude(int x, int y)
{
    // Points outside the mask are ignored here, while counts() has no such check and relies on its
    // caller to stay inside the size.
    if (x >= 0 && y >= 0 && x < m_size.width() && y < m_size.height())
        m_included[std::size_t(y) * m_width + x] = 0;
}

void ComparisonMask::excludeFrame(int width)
{
    // With a width of 3 on 200 x 200, columns and rows 0 to 2 and 197 to 199 go, which leaves 194
    // x 194 pixels.
    for (int y = 0; y < m_size.height(); ++y) {
        for (int x = 0; x < m_size.width(); ++x) {
            if (x < width || y < width || x >= m_size.width() - width || y >= m_size.height() - width)
                exclude(x, y);
        }
    }
}

void ComparisonMask::excludeBand(const QRectF &region)
{
    // The negated form also returns for a width or height that is not a number.
    if (!(region.width() > 0.0) || !(region.height() > 0.0))
        return;
    // The pixel columns and rows the region's edges fall on, with one more
    // on the outside and one on the inside.
    const int left = MathUtil::toInt(std::floor(region.left()));
    // Edges at 10 and 20 give left 10 and right 19, so columns 9, 10, 19 and 20 are left out.
    // Edges at 10.4 and 20.4 leave out 9, 10, 20 and 21.
    const int top = MathUtil::toInt(std::floor(region.top()));
    const int right = MathUtil::toInt(std::ceil(region.right())) - 1;
    const int bottom = MathUtil::toInt(std::ceil(region.bottom())) - 1;
    for (int y = std::max(top - 1, 0); y <= std::min(bottom + 1, m_size.height() - 1); ++y) {
        for (int x = std::max(left - 1, 0); x <= std::min(right + 1, m_size.width() - 1); ++x) {
            const bool nearEdge = x <= left || x >= right || y <= top || y >= bottom;
            if (nearEdge)
                exclude(x, y);
        }
    }
}

ImageStats ImageStats::compare(const QImage &ours, const QImage &other, const ComparisonMask &mask)
{
    ImageStats stats;
    const QImage a = ours.convertToFormat(QImage::Format_ARGB32);
    const QImage b = other.convertToFormat(QImage::Format_ARGB32);
    // The walk stays within the smallest of the three sizes, because neither the rows nor the mask
    // are checked per pixel.
    const int width = std::min({a.width(), b.width(), mask.size().width()});
    const int height = std::min({a.height(), b.height(), mask.size().height()});
    for (int y = 0; y < height; ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (!mask.counts(x, y))
                continue;
            const int dr = std::abs(qRed(rowA[x]) - qRed(rowB[x]));
            const int dg = std::abs(qGreen(rowA[x]) - qGreen(rowB[x]));
            const int db = std::abs(qBlue(rowA[x]) - qBlue(rowB[x]));
            // Channel differences of 3, 0 and 6 count as 6 in the histogram and add 9 to the sum.
            // Alpha is not compared.
            const int d = std::max({dr, dg, db});
            ++stats.pixels;
            stats.channelSum += dr + dg + db;
            ++stats.histogram[std::size_t(d)];
            // Strictly greater, so worst is the first pixel in row order that reaches the maximum.
            if (d > stats.maxDifference) {
                stats.maxDifference = d;
                stats.worst = QPoint(x, y);
            }
        }
    }
    return stats;
}

double ImageStats::shareAbove(int level) const
{
    // Without counted pixels the share above is 0 and therefore shareWithin is 1.
    if (!pixels)
        return 0.0;
    qint64 above = 0;
    // A difference equal to the level is still within it.
    for (int d = level + 1; d < 256; ++d)
        above += histogram[std::size_t(d)];
    return double(above) / double(pixels);
}

QString ImageStats::describe(int level) const
{
    return QStringLiteral("mean %1, %2 % beyond %3, max %4 at (%5,%6)")
        .arg(mean(), 0, 'f', 2)
        .arg(100.0 * shareAbove(level), 0, 'f', 2)
        .arg(level)
        .arg(maxDifference)
        .arg(worst.x())
        .arg(worst.y());
}

QImage reducedReference(const QString &path, const QSize &size)
{
    // Premultiplied colours can be averaged directly: a transparent source pixel adds nothing to
    // the colour sums.
    const QImage source = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull() || size.isEmpty())
        return QImage();
    // From 500 to 200 the factor is 2.5: output column 0 takes source columns 0 and 1 whole and
    // half of 2, column 1 the other half of 2 and all of 3 and 4.
    const double fx = double(source.width()) / size.width();
    const double fy = double(source.height()) / size.height();
    QImage reduced(size, QImage::Format_ARGB32);
    // Each output pixel averages the source area it covers, partly covered
    // source pixels by their covered share.
    std::vector<double> acc(std::size_t(size.width()) * 4);
    for (int oy = 0; oy < size.height(); ++oy) {
        std::fill(acc.begin(), acc.end(), 0.0);
        const double y0 = oy * fy;
        const double y1 = y0 + fy;
        // The upper limit is capped at the source height, since a rounded y1 may end just past the
        // last row.
        for (int sy = MathUtil::toInt(std::floor(y0)); sy < std::min(source.height(), MathUtil::toInt(std::ceil(y1))); ++sy) {
            const double wy = std::min(y1, sy + 1.0) - std::max(y0, double(sy));
            if (wy <= 0.0)
                continue;
            const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
            for (int ox = 0; ox < size.width(); ++ox) {
                const double x0 = ox * fx;
                const double x1 = x0 + fx;
                double *out = &acc[std::size_t(ox) * 4];
                for (int sx = MathUtil::toInt(std::floor(x0)); sx < std::min(source.width(), MathUtil::toInt(std::ceil(x1))); ++sx) {
                    const double w = wy * (std::min(x1, sx + 1.0) - std::max(x0, double(sx)));
                    if (w <= 0.0)
                        continue;
                    const QRgb p = row[sx];
                    out[0] += w * qRed(p);
                    out[1] += w * qGreen(p);
                    out[2] += w * qBlue(p);
                    out[3] += w * qAlpha(p);
                }
            }
        }
        auto *outRow = reinterpret_cast<QRgb *>(reduced.scanLine(oy));
        const double area = fx * fy;
        for (int ox = 0; ox < size.width(); ++ox) {
            const double *v = &acc[std::size_t(ox) * 4];
            // The missing opacity is filled with white: black at an average alpha of 128 becomes 0
            // + 127 = 127.
            const double alpha = v[3] / area;
            // Premultiplied colour over white.
            const auto channel = [&](double premultiplied) {
                return std::clamp(MathUtil::roundToInt(premultiplied / area + (255.0 - alpha)), 0, 255);
            };
            outRow[ox] = qRgb(channel(v[0]), channel(v[1]), channel(v[2]));
        }
    }
    return reduced;
}
