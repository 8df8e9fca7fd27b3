#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

// The bounds a row's comparisons must meet. The defaults hold for every
// family that states none of its own.
struct SuiteBounds
{
    // Against the suite's reference: the mean channel difference, and the
    // share of pixels beyond a level.
    double referenceMean = 1.5;
    int referenceLevel = 10;
    double referenceBeyondShare = 0.01;
    // Against rsvg-convert: the share of pixels within a level, a level no
    // pixel may pass, and the mean channel difference.
    int rsvgWithinLevel = 2;
    double rsvgWithinShare = 0.995;
    int rsvgHardLevel = 6;
    double rsvgMean = 0.5;

    // Sets one bound from "key=value" ("mean", "level", "beyond" for the
    // reference; "within", "share", "hard", "mean" for rsvg-convert);
    // false when the key or value is not one of them.
    bool set(bool reference, const QString &keyValue);
};

// The pixels of a 200 x 200 comparison that count.
class ComparisonMask
{
public:
    explicit ComparisonMask(const QSize &size);

    // Leaves out a frame of `width` pixels along the image border.
    void excludeFrame(int width);
    // Leaves out the pixels within one pixel of the border of region (page
    // coordinates): the column and row on each side of each edge.
    void excludeBand(const QRectF &region);
    bool counts(int x, int y) const { return m_included[std::size_t(y) * m_width + x] != 0; }
    const QSize &size() const { return m_size; }

private:
    void exclude(int x, int y);

    QSize m_size;
    int m_width;
    std::vector<unsigned char> m_included;
};

// The difference of two opaque images of one size over a mask: per pixel
// the largest channel difference of red, green and blue.
struct ImageStats
{
    qint64 pixels = 0;
    double channelSum = 0.0;
    std::array<qint64, 256> histogram{};
    int maxDifference = 0;
    QPoint worst;

    static ImageStats compare(const QImage &ours, const QImage &other, const ComparisonMask &mask);

    double mean() const { return pixels ? channelSum / (3.0 * double(pixels)) : 0.0; }
    double shareAbove(int level) const;
    double shareWithin(int level) const { return 1.0 - shareAbove(level); }
    // "mean 0.12, 0.3 % beyond 10, max 14 at (3,4)".
    QString describe(int level) const;
};

// The suite's reference (500 x 500, rendered at 2.5x) reduced to size by
// area averaging and flattened on white; null when it cannot be read.
QImage reducedReference(const QString &path, const QSize &size);
