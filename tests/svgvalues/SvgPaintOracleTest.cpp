// The paint servers in a small SVG document, checked by xmllint and rendered
// by rsvg-convert, against our own painting of the same page.
#include "SvgValuesSupport.h"

#include "export/SvgWriter.h"
#include "format/DocumentNamespaces.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "paint/ImagePaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/XPatternPaintAgent.h"
#include "support/ImageCompare.h"
#include "support/SvgOracles.h"

#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace svgvalues;

namespace {

// The SVG root, the size asked of rsvg-convert and our own page all take these numbers, since the
// two pictures can be compared pixel by pixel only when their sizes agree.
constexpr int kWidth = 300;
constexpr int kHeight = 120;

// 16 x 16: dark blue and white quadrants, so that a tile put off its place
// shows.
QString saveCheckerTexture(const QTemporaryDir &dir)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 8, 8, QColor(20, 40, 160));
    painter.fillRect(8, 8, 8, 8, QColor(20, 40, 160));
    // Painting has to be finished before the image is read for saving.
    painter.end();
    const QString path = dir.filePath(QStringLiteral("checker.png"));
    // An empty string stands for a failed save, and the test stops on it before building any
    // paint.
    return image.save(path, "PNG") ? path : QString();
}

XComponentList pageElements(const QString &texturePath)
{
    // The colour line runs from x = 10 to 90, the width of its rectangle. The last translate acts
    // first, so the turn is about (50, 60), the rectangle's centre. Along the turned line a corner
    // such as (10, 10) lies about 60 units from the centre while the line ends at 40, so the
    // spread (1, reflect) is seen as well.
    auto gradient = std::make_shared<LinearGradientPaintAgent>(
        10.0f, 0.0f, 90.0f, 0.0f, QList<QColor>{QColor(230, 30, 30), QColor(250, 220, 40), QColor(30, 60, 200)},
        QList<float>{0.0f, 0.4f, 1.0f}, 1, QTransform().translate(50, 60).rotate(30).translate(-50, -60), true);
    // Scaling acts before the shift: the 14 x 16 tile covers 21 x 20 on the page, and the red 6 x
    // 4 rectangle at (2, 4) becomes 9 x 5 at (6, 6).
    auto pattern = std::make_shared<XPatternPaintAgent>(
        filledRect(2, 4, 6, 4, std::make_shared<ColorPaintAgent>(QColor(200, 20, 20))), QRectF(0, 0, 14, 16),
        QColor(250, 240, 200), QTransform().translate(3, 1).scale(1.5, 1.25));
    // The textured rectangle starts at x = 210, which is no multiple of 16 (13 * 16 = 208), so
    // tiles counted from the page's origin and from the rectangle's corner give different
    // pictures.
    auto texture = std::make_shared<ImagePaintAgent>(texturePath);
    return {filledRect(10, 10, 80, 100, gradient), filledRect(110, 10, 80, 100, pattern),
            filledRect(210, 10, 80, 100, texture)};
}

QString documentOf(const XComponentList &elements)
{
    QString text;
    XmlSerializer out(&text);
    out.startDocument();
    out.startTag(QStringLiteral("svg"));
    out.defaultNamespace(DocumentNamespaces::SVG);
    // The xlink prefix must be declared on the root because the texture's image is referred to by
    // xlink:href; without it xmllint would report an undeclared prefix.
    out.namespaceDeclaration(DocumentNamespaces::XLINK, QStringLiteral("xlink"));
    out.integerAttribute(QStringLiteral("width"), kWidth);
    out.integerAttribute(QStringLiteral("height"), kHeight);
    WrittenMap written;
    writePage(elements, written, out);
    out.endTag();
    out.endDocument();
    return text;
}

bool writeText(const QString &path, const QString &text)
{
    // The file is closed when it goes out of scope, so the text has left the buffer before another
    // program opens it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

TEST(SvgPaintOracle, GradientPatternAndTextureRenderAsOnThePage)
{
    const ArchiveStateScope scope;
    // findExecutable gives an empty string for a program that is not on the PATH. One such program
    // is enough to skip the whole test.
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    const QString compare = QStandardPaths::findExecutable(QStringLiteral("compare"));
    if (rsvg.isEmpty() || xmllint.isEmpty() || compare.isEmpty())
        GTEST_SKIP() << "rsvg-convert, xmllint or compare is not installed";

    // The directory is deleted with everything in it at the end of the test, so it has to outlive
    // both renderings.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString texturePath = saveCheckerTexture(dir);
    ASSERT_FALSE(texturePath.isEmpty());
    // The same element objects go into the SVG and onto our page, so a difference comes from the
    // painting and not from the input.
    const XComponentList elements = pageElements(texturePath);

    // The texture is referred to by its stored name, beside the document.
    const QString svgPath = dir.filePath(QStringLiteral("page.svg"));
    ASSERT_TRUE(writeText(svgPath, documentOf(elements)));
    QString errors;
    // With --noout only the exit code and the messages matter: this checks that the XML is well
    // formed, not how it looks.
    ASSERT_EQ(testsupport::runProgram(xmllint, {QStringLiteral("--noout"), svgPath}, &errors), 0)
        << errors.toStdString();

    const QString theirsPath = dir.filePath(QStringLiteral("theirs.png"));
    ASSERT_EQ(testsupport::runProgram(rsvg,
                                      {QStringLiteral("-w"), QString::number(kWidth), QStringLiteral("-h"),
                                       QString::number(kHeight), QStringLiteral("-b"), QStringLiteral("white"), svgPath,
                                       QStringLiteral("-o"), theirsPath},
                                      &errors),
              0)
        << errors.toStdString();
    // A picture that cannot be read gives a null image of size 0 x 0, which the size check below
    // catches.
    const QImage theirs(theirsPath);
    ASSERT_EQ(theirs.size(), QSize(kWidth, kHeight));

    SlideModel page(QSize(kWidth, kHeight));
    // The SVG holds nothing but the three elements, so our page must not draw a border either.
    page.setBorderPaint(nullptr);
    for (const XComponentPtr &element : elements)
        page.addObject(element);
    const QImage ours = SvgWriter::renderPageImage(page, 1.0f, 1.0f, SvgWriter::TYPE_INT_ARGB, false);
    const QString oursPath = dir.filePath(QStringLiteral("ours.png"));
    // RGB32 has no alpha, so the saved picture is opaque like the one rsvg-convert drew on white.
    ASSERT_TRUE(ours.convertToFormat(QImage::Format_RGB32).save(oursPath));

    EXPECT_GE(testsupport::inkIoU(ours, theirs), 0.98);

    // Edges and the gradient's interpolation may differ a little.
    const std::optional<double> differing =
        testsupport::differingPixelsByCompare(oursPath, theirsPath, QStringLiteral("2%"));
    ASSERT_TRUE(differing);
    // Up to 2% of the 300 x 120 = 36000 pixels may differ, that is 720. This is a limit on their
    // number, apart from the 2% handed to the comparison above.
    EXPECT_LE(*differing, 0.02 * kWidth * kHeight) << "differing pixels: " << *differing;
}
