#include "PatternDocument.h"

#include "support/ImageCompare.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>

namespace {

using namespace patternfmt;

constexpr int kSide = 500;
constexpr double kScale = 2.5;
// The suite's frame (a 1-unit outline near the edge) is left out.
constexpr int kFrameBand = 16;

// The boxes of the document's rectangles, in pixels.
QList<QRectF> rectangleBoxes(const QString &xml)
{
    QList<QRectF> boxes;
    const QRegularExpression rect(QStringLiteral(
        "<rect [^>]*x=\"([0-9.]+)\" y=\"([0-9.]+)\" width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    for (QRegularExpressionMatchIterator it = rect.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        boxes.append(QRectF(match.captured(1).toDouble() * kScale, match.captured(2).toDouble() * kScale,
                            match.captured(3).toDouble() * kScale, match.captured(4).toDouble() * kScale));
    }
    return boxes;
}

// The image without the frame band and the outlines of the top-level
// rectangles (their antialiasing differs between renderers; the fills are
// what is compared).
QImage withoutOutlines(const QImage &image, const QList<QRectF> &boxes, const QTransform &placement)
{
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&copy);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor clear(0, 0, 0, 0);
    painter.setPen(QPen(clear, 8.0));
    painter.setTransform(placement);
    for (const QRectF &box : boxes)
        painter.drawRoundedRect(box, 50.0, 50.0);
    painter.resetTransform();
    painter.fillRect(0, 0, kSide, kFrameBand, clear);
    painter.fillRect(0, kSide - kFrameBand, kSide, kFrameBand, clear);
    painter.fillRect(0, 0, kFrameBand, kSide, clear);
    painter.fillRect(kSide - kFrameBand, 0, kFrameBand, kSide, clear);
    return copy;
}

// The suite's pattern cases these paints draw. Not covered, and why:
// - children-via-xlink-href, self-recursive, self-recursive-on-child,
//   recursive-on-child: "href" inheritance between patterns is not in the
//   format, nor the recursion rules that come with it;
// - patternUnits=userSpaceOnUse-with-percent, patternUnits=objectBoundingBox-
//   with-percent: the format reads every percentage of a pattern against the
//   unit box, in user space too;
// - missing-width, missing-height: without both sizes the format's tile is
//   the content's bounds, where SVG draws nothing;
// - invalid-patternTransform, overflow=visible, display=none-on-child: rules
//   of SVG the format does not have.
struct Case
{
    const char *name;
    // Compared at this fraction of the resolution: the inner pattern of
    // out-of-order-referencing has tiles of 3.75 x 7.5 pixels, which the
    // reference renderer draws through a tile bitmap of the outer pattern
    // (blurred), these paints as vectors; averaged over 5 x 5 pixels the two
    // agree.
    int reduction;
};
const Case CASES[] = {
    {"simple-case", 1},
    {"with-x-and-y", 1},
    {"patternUnits=objectBoundingBox", 1},
    {"patternContentUnits=objectBoundingBox", 1},
    {"patternContentUnits-with-viewBox", 1},
    {"transform-and-patternTransform", 1},
    {"out-of-order-referencing", 5},
    {"preserveAspectRatio", 1},
};

QImage reduced(const QImage &image, int reduction)
{
    if (reduction == 1)
        return image;
    return image.scaled(image.size() / reduction, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(SvgPatternSuiteTest, PatternsMatchTheReferenceRenderings)
{
    for (const Case &c : CASES) {
        const char *const name = c.name;
        SCOPED_TRACE(name);
        const QString base = testsupport::sharedFixturePath(
            QStringLiteral("svg-suite/tests/paint-servers/pattern/%1").arg(QLatin1String(name)));
        QFile file(base + QStringLiteral(".svg"));
        if (!file.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "the shared test suite is not available";
        const QString xml = QString::fromUtf8(file.readAll());

        DocumentRead reading;
        const XComponentList elements = reading.elements(xml);
        ASSERT_TRUE(reading.reason.isEmpty()) << reading.reason.toStdString();
        ASSERT_FALSE(elements.isEmpty()) << reading.warnings.getText().toStdString();
        const QImage ours = paintOnWhite(elements, kSide, kSide, kScale);
        const QImage reference(base + QStringLiteral(".png"));
        ASSERT_EQ(reference.size(), QSize(kSide, kSide));

        QImage opaqueReference(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        opaqueReference.fill(Qt::white);
        QPainter(&opaqueReference).drawImage(0, 0, reference);

        // The shapes of the rotated case stand rotated about (110, 70).
        QTransform placement;
        if (QLatin1String(name) == QLatin1String("transform-and-patternTransform"))
            placement.translate(110 * kScale, 70 * kScale).rotate(-30).translate(-110 * kScale, -70 * kScale);
        const QList<QRectF> boxes = rectangleBoxes(xml);
        const QImage a = reduced(withoutOutlines(ours, boxes, placement), c.reduction);
        const QImage b = reduced(withoutOutlines(opaqueReference, boxes, placement), c.reduction);
        // Within 1 % of the pixels at a tolerance of 40 per channel.
        const testsupport::ImageDifference difference = testsupport::compareImages(a, b, 40);
        EXPECT_LE(difference.differingPixels, a.width() * a.height() / 100) << difference.differingPixels;
        if (!qEnvironmentVariableIsEmpty("PATTERN_SUITE_DUMP"))
            ours.save(qEnvironmentVariable("PATTERN_SUITE_DUMP") + QLatin1String(name) + QStringLiteral(".png"));
    }
}

} // namespace
