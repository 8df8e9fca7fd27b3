#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace testsupport {

// Outcome of comparing two images pixel by pixel.
struct ImageDifference {
    bool sameSize = false;
    int differingPixels = 0;   // pixels with a channel difference above the tolerance
    int maxChannelDelta = 0;   // largest difference of one channel over all pixels
};

// Compares two images channel by channel (ARGB, straight alpha); a pixel
// differs when one of its channels differs by more than channelTolerance.
ImageDifference compareImages(const QImage &a, const QImage &b, int channelTolerance = 0);

// True when the images have the same size and at most maxDifferingPixels
// pixels differ by more than channelTolerance.
bool imagesMatch(const QImage &a, const QImage &b, int channelTolerance = 0, int maxDifferingPixels = 0);

// How well the ink (pixels not near white) of two renderings of one page
// agrees. Each image's ink counts as matched where the other image has ink
// within `dilation` pixels; the overlap is the matched ink of both over the
// ink of both (1 when neither has ink). The mean colour difference is the
// mean over all pixels and channels of |a - b| / 255. Sizes must agree;
// otherwise both figures are the worst.
struct InkComparison {
    double overlap = 0.0;
    double meanColorDifference = 1.0;
    int inkA = 0;
    int inkB = 0;
};
InkComparison compareInk(const QImage &a, const QImage &b, int dilation = 1, int whiteThreshold = 235);

// How well the ink of two renderings of one page agrees: the pixels that
// are not near white (a channel below 240), each grown by one pixel in every
// direction, as intersection over union of the two masks (1 when neither
// has ink). Over the size both images cover.
double inkIoU(const QImage &a, const QImage &b);

// The share of pixels (over the size both images cover) whose colour
// channels differ by at most levels.
double shareWithin(const QImage &a, const QImage &b, int levels);

// The pixels ImageMagick's "compare -metric AE -fuzz <fuzz>" counts as
// differing between two image files (fuzz such as "2%"); none when the
// program is not installed or gives no count.
std::optional<double> differingPixelsByCompare(const QString &first, const QString &second, const QString &fuzz);

// Path of a file under the project's tests/fixtures folder.
QString fixturePath(const QString &relative);

// Path of a file under the shared fixtures beside the project (../shared/fixtures).
QString sharedFixturePath(const QString &relative);

} // namespace testsupport
