#include "PaintDocument.h"

#include "support/ImageCompare.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

// Pad, reflect and repeat, a gradient transform, a focus outside its circle
// (at FOCUS_X) and a bounding-box gradient with a transform of its own.
const char *const SVG = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200">
<defs>
  <linearGradient id="pad" gradientUnits="userSpaceOnUse" x1="20" y1="0" x2="80" y2="0">
    <stop offset="0" stop-color="black"/><stop offset="1" stop-color="red"/>
  </linearGradient>
  <linearGradient id="reflect" gradientUnits="userSpaceOnUse" x1="120" y1="0" x2="150" y2="0" spreadMethod="reflect">
    <stop offset="0" stop-color="blue"/><stop offset="1" stop-color="yellow"/>
  </linearGradient>
  <linearGradient id="repeat" gradientUnits="userSpaceOnUse" x1="230" y1="0" x2="255" y2="0"
      spreadMethod="repeat" gradientTransform="rotate(30 250 50)">
    <stop offset="0" stop-color="white"/><stop offset="0.5" stop-color="green"/><stop offset="1" stop-color="black"/>
  </linearGradient>
  <radialGradient id="focus" gradientUnits="userSpaceOnUse" cx="75" cy="150" r="40" fx="FOCUS_X" fy="150">
    <stop offset="0" stop-color="white"/><stop offset="1" stop-color="purple"/>
  </radialGradient>
  <radialGradient id="box" cx="0.5" cy="0.5" r="0.3" spreadMethod="reflect" gradientTransform="rotate(20 0.5 0.5)">
    <stop offset="0" stop-color="orange"/><stop offset="1" stop-color="navy"/>
  </radialGradient>
</defs>
<rect x="0" y="0" width="100" height="100" fill="url(#pad)"/>
<rect x="100" y="0" width="100" height="100" fill="url(#reflect)"/>
<rect x="200" y="0" width="100" height="100" fill="url(#repeat)"/>
<rect x="0" y="100" width="150" height="100" fill="url(#focus)"/>
<rect x="150" y="100" width="150" height="100" fill="url(#box)"/>
</svg>
)svg";

// SVG 1.1 moves a focus outside the circle onto it, and the paint draws it
// from just inside (0.99 of the radius); the reference renderer draws such a
// focus as a cone instead, so it is given the focus where it is drawn from.
const char *const OUTSIDE_FOCUS = "140";
const char *const DRAWN_FOCUS = "114.6";

QString svgWithFocus(const char *focusX)
{
    return QString::fromUtf8(SVG).replace(QStringLiteral("FOCUS_X"), QString::fromUtf8(focusX));
}

} // namespace

TEST(SvgRenderComparisonTest, GradientsPaintAsTheReferenceRendererDoes)
{
    const QString converter = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (converter.isEmpty())
        GTEST_SKIP() << "rsvg-convert is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString input = folder.filePath(QStringLiteral("gradients.svg"));
    const QString output = folder.filePath(QStringLiteral("gradients.png"));
    {
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(svgWithFocus(DRAWN_FOCUS).toUtf8());
    }
    QProcess process;
    process.start(converter, {QStringLiteral("-w"), QStringLiteral("300"), QStringLiteral("-h"),
                              QStringLiteral("200"), QStringLiteral("-b"), QStringLiteral("white"), input,
                              QStringLiteral("-o"), output});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage reference = QImage(output).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(reference.size(), QSize(kWidth, kHeight));

    PaintReader reader;
    const XComponentList elements = reader.read(svgWithFocus(OUTSIDE_FOCUS));
    ASSERT_TRUE(reader.reason.isEmpty()) << reader.reason.toStdString();
    ASSERT_EQ(elements.size(), 5);
    QImage ours(kWidth, kHeight, QImage::Format_ARGB32);
    ours.fill(Qt::white);
    QPainter painter(&ours);
    for (const XComponentPtr &element : elements)
        element->paint(painter);
    painter.end();

    // Within 2 % of the pixels at a tolerance of 10 % per channel.
    const testsupport::ImageDifference difference = testsupport::compareImages(ours, reference, 26);
    EXPECT_TRUE(difference.sameSize);
    EXPECT_LE(difference.differingPixels, kWidth * kHeight * 2 / 100) << difference.differingPixels;
}
