/*
 * Draws one SVG fixture twice, once with the project's own reader and page painter and once with
 * the external rsvg-convert, then has ImageMagick's compare count the pixels that differ. Both
 * pictures pass through PNG files in a temporary folder. The test is skipped when either program
 * is not found.
 */
#include "ShapeReading.h"

#include "page/SlideModel.h"
#include "support/ImageCompare.h"
#include "util/NumberParser.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int kSize = 240;

TEST(ShapeOracle, BasicShapesAndPathDataMatchRsvgConvert)
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    const QString compare = QStandardPaths::findExecutable(QStringLiteral("compare"));
    if (rsvg.isEmpty() || compare.isEmpty())
        GTEST_SKIP() << "rsvg-convert or compare is not installed";

    const QString svgPath = testsupport::fixturePath(QStringLiteral("shapefmt/basic-shapes.svg"));
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    ShapeReading reading;
    const XComponentList elements = reading.readDocument(QString::fromUtf8(svg.readAll()));
    ASSERT_EQ(elements.size(), 17) << reading.reason.toStdString() << reading.warningText().toStdString();

    SlideModel page;
    page.setDimension(QSize(kSize, kSize));
    page.setElements(elements);
    QImage ours(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // The same background as the "-b white" passed to rsvg-convert, so uncovered pixels agree.
    ours.fill(Qt::white);
    {
        // The inner scope ends the painter before the image it draws on is converted and saved.
        QPainter painter(&ours);
        page.paintPage(painter);
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString oursPath = dir.filePath(QStringLiteral("ours.png"));
    const QString theirsPath = dir.filePath(QStringLiteral("theirs.png"));
    ASSERT_TRUE(ours.convertToFormat(QImage::Format_RGB32).save(oursPath));
    QProcess render;
    render.start(rsvg, {QStringLiteral("-w"), QString::number(kSize), QStringLiteral("-h"), QString::number(kSize),
                        QStringLiteral("-b"), QStringLiteral("white"), svgPath, QStringLiteral("-o"), theirsPath});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();

    QProcess diff;
    diff.start(compare, {QStringLiteral("-metric"), QStringLiteral("AE"), QStringLiteral("-fuzz"),
                         QStringLiteral("10%"), oursPath, theirsPath, QStringLiteral("null:")});
    ASSERT_TRUE(diff.waitForFinished(30000));
    // compare prints its count to standard error and exits with 1 when images merely differ, so
    // the text is read and the exit code is left unchecked.
    const QString output = QString::fromLatin1(diff.readAllStandardError()).trimmed();
    // Just the first word is the count; compare may put a normalised figure after it, as in "120
    // (0.002)".
    const std::optional<double> differing = NumberParser::parseDouble(output.section(QLatin1Char(' '), 0, 0));
    ASSERT_TRUE(differing) << output.toStdString();
    // One percent of the pixels may differ by more than the 10% fuzz: 0.01 * 240 * 240 = 576.
    EXPECT_LE(*differing, 0.01 * kSize * kSize) << "differing pixels: " << output.toStdString();
}

} // namespace
