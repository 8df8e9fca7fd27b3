#include "ImageReading.h"

#include "support/ImageCompare.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>

namespace {

constexpr int kSide = 500;
// The test's frame (a 1-unit outline near the edge) is left out.
constexpr int kFrameBand = 16;

// The boxes of the outlined rectangles of the document, in pixels.
QList<QRectF> outlineBoxes(const QString &xml, double scale)
{
    QList<QRectF> boxes;
    const QRegularExpression rect(QStringLiteral(
        "<rect [^>]*x=\"([0-9.]+)\" y=\"([0-9.]+)\" width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    for (QRegularExpressionMatchIterator it = rect.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        boxes.append(QRectF(match.captured(1).toDouble() * scale, match.captured(2).toDouble() * scale,
                            match.captured(3).toDouble() * scale, match.captured(4).toDouble() * scale));
    }
    return boxes;
}

// The image with its frame band and the outlines of boxes cleared.
QImage withoutOutlines(const QImage &image, const QList<QRectF> &boxes)
{
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&copy);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor clear(0, 0, 0, 0);
    painter.setPen(QPen(clear, 6.0));
    for (const QRectF &box : boxes)
        painter.drawRect(box);
    painter.fillRect(0, 0, kSide, kFrameBand, clear);
    painter.fillRect(0, kSide - kFrameBand, kSide, kFrameBand, clear);
    painter.fillRect(0, 0, kFrameBand, kSide, clear);
    painter.fillRect(kSide - kFrameBand, 0, kFrameBand, kSide, clear);
    return copy;
}

// The suite's image cases that these elements draw. Not covered: the cases
// of SVG documents as images (embedded-svg, embedded-svg-without-mime,
// external-svg, external-svgz and the "-on-svg" fittings: no SVG decoder in
// the image stack) and network references (never fetched).
const char *const CASES[] = {
    "embedded-png",
    "embedded-jpeg-as-image-jpeg",
    "embedded-jpeg-without-mime",
    "external-gif",
    "no-width",
    "no-width-and-height",
    "raster-image-and-size-with-odd-numbers",
    "preserveAspectRatio=xMinYMin-meet",
    "preserveAspectRatio=xMaxYMax-meet",
    "preserveAspectRatio=xMinYMin-slice",
    "preserveAspectRatio=xMaxYMax-slice",
};

TEST(SvgImageSuiteTest, ImagesMatchTheReferenceRenderings)
{
    for (const char *name : CASES) {
        SCOPED_TRACE(name);
        const QString base = testsupport::sharedFixturePath(QStringLiteral("svg-suite/tests/structure/image/%1")
                                                                .arg(QLatin1String(name)));
        QFile file(base + QStringLiteral(".svg"));
        if (!file.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "the shared test suite is not available";
        QString xml = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch viewBox =
            QRegularExpression(QStringLiteral("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\"")).match(xml);
        ASSERT_TRUE(viewBox.hasMatch());
        const double scale = kSide / viewBox.captured(1).toDouble();
        // The frame and the outlines that mark the image boxes are not part
        // of what is compared (their antialiasing differs between renderers);
        // the outlines are cut out of the reference too.
        const QList<QRectF> outlines = outlineBoxes(xml, scale);
        xml.remove(QRegularExpression(QStringLiteral("<rect [^>]*/>")));

        ImageReading reading(QFileInfo(file.fileName()).absolutePath());
        const XComponentList elements = reading.readDocument(xml);
        EXPECT_TRUE(reading.reason.isEmpty()) << reading.reason.toStdString();
        EXPECT_FALSE(elements.isEmpty()) << reading.warningText().toStdString();

        QImage ours(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        ours.fill(Qt::transparent);
        QPainter painter(&ours);
        painter.scale(scale, scale);
        for (const XComponentPtr &element : elements)
            element->paint(painter);
        painter.end();
        const QImage reference(base + QStringLiteral(".png"));
        EXPECT_EQ(reference.size(), QSize(kSide, kSide));

        const testsupport::ImageDifference difference =
            testsupport::compareImages(withoutOutlines(ours, outlines), withoutOutlines(reference, outlines), 24);
        EXPECT_LE(difference.differingPixels, kSide * kSide / 100) << difference.differingPixels;
    }
}

} // namespace
