/*
 * Reads SVG documents and checks the result in two ways: by the properties of the elements read,
 * and by pixels against an external renderer. For the pixel checks a file is read and its first
 * page painted on white, then rsvg-convert renders the same file at the size of that painting, and
 * the share of differing pixels is held under a limit. Where the converter gives no image, the
 * pixel check is skipped after the read and the painting have been done.
 */
#include "StructureTestSupport.h"

#include "format/DocumentReader.h"
#include "paint/ColorPaintAgent.h"
#include "support/ImageCompare.h"
#include "xcomponent/XCompound.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage paintedPage(const SlideModel &page)
{
    QImage image(page.getDimension(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled first. White is also the background asked
    // of the reference renderer.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The cast is needed because paintPage cannot be called on a const page.
    const_cast<SlideModel &>(page).paintPage(painter);
    // Painting must have ended before the image is handed out.
    painter.end();
    return image;
}

// The reference rendering of an SVG file at the given size, or a null image
// when the reference renderer is not installed.
QImage referenceRendering(const QString &svgFile, const QSize &size)
{
    const QString converter = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (converter.isEmpty())
        return QImage();
    // The folder is removed on return, so the picture is loaded into memory before that.
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("reference.png"));
    QProcess process;
    process.start(converter, {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
                              QString::number(size.height()), QStringLiteral("-b"), QStringLiteral("white"),
                              svgFile, QStringLiteral("-o"), output});
    // The wait is false when the converter did not start or took more than 30 seconds. Such a
    // failure gives a null image too, so the caller treats it like a missing converter.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QImage();
    // Brought to the format of paintedPage, so that both images hold their pixels alike.
    return QImage(output).convertToFormat(QImage::Format_ARGB32);
}

QString writeTemporary(const QTemporaryDir &folder, const QString &text)
{
    const QString path = folder.filePath(QStringLiteral("document.svg"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return path;
}

QColor fillColor(const XComponentPtr &element)
{
    // A fill that is absent or is not a plain colour gives an invalid QColor, which equals neither
    // of the colours expected below.
    const auto paint = std::dynamic_pointer_cast<ColorPaintAgent>(element->getFillPaint());
    return paint ? paint->getColor() : QColor();
}

// Compares a read document's first page with the reference rendering of the
// file: at most maxShare of the pixels may differ by more than a quarter of
// the channel range (edges are smoothed differently).
void expectPaintsAsReference(const QString &svgFile, double maxShare)
{
    QString reason;
    const PresentationModelPtr deck = DocumentReader::readPresentation(svgFile, &reason);
    ASSERT_TRUE(deck) << reason.toStdString();
    const QImage ours = paintedPage(*deck->getPages().at(0));
    const QImage reference = referenceRendering(svgFile, ours.size());
    // The skip leaves this function, not the calling test, so a loop over several files goes on to
    // read and paint the next one.
    if (reference.isNull())
        GTEST_SKIP() << "rsvg-convert is not available";
    const testsupport::ImageDifference difference = testsupport::compareImages(ours, reference, 64);
    ASSERT_TRUE(difference.sameSize);
    // The limit grows with the page: for 200 x 100 pixels a share of 0.01 allows 200 differing
    // pixels.
    EXPECT_LE(difference.differingPixels, maxShare * ours.width() * ours.height())
        << svgFile.toStdString() << ": " << difference.differingPixels << " pixels differ";
}

} // namespace

TEST(SvgRenderTest, GroupsApplyOnlyWhatTheirMembersDoNotInherit)
{
    DocumentText document(ElementRegistry::standard());
    const PresentationModelPtr deck = document.read(QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
        "<g fill=\"red\" opacity=\"0.5\" transform=\"translate(10,0)\">"
        "<rect fill=\"blue\" width=\"5\" height=\"5\"/><rect width=\"5\" height=\"5\"/></g></svg>"));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    ASSERT_EQ(elementsOf(deck).size(), 1);
    const XComponentPtr group = elementsOf(deck)[0];
    ASSERT_TRUE(std::dynamic_pointer_cast<XCompound>(group));
    ASSERT_EQ(group->getChildren().size(), 2);
    const XComponentPtr blue = group->getChildren()[0];
    const XComponentPtr red = group->getChildren()[1];
    EXPECT_EQ(fillColor(blue), QColor(Qt::blue));
    EXPECT_EQ(fillColor(red), QColor(Qt::red));
    // The group's opacity and translation are found on the members: (0, 0, 5, 5) moved by 10 lies
    // at (10, 0, 5, 5). The fill reaches just the second member, as the first has its own.
    for (const XComponentPtr &member : {blue, red}) {
        EXPECT_FLOAT_EQ(member->getFillOpacity(), 0.5f);
        EXPECT_EQ(pageBounds(member), QRectF(10, 0, 5, 5));
    }
}

TEST(SvgRenderTest, ClipPathsClipPixels)
{
    QTemporaryDir folder;
    // The disc cuts the corners off the green square. The bars move with their own transform and
    // the group's: the first covers x 110 to 140 and y 10 to 30, the second x 150 to 180 and y 10
    // to 70.
    const QString file = writeTemporary(folder, QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
        "<defs><clipPath id=\"disc\"><circle cx=\"50\" cy=\"50\" r=\"40\"/></clipPath>"
        "<clipPath id=\"bars\" transform=\"translate(0, 10)\"><rect width=\"30\" height=\"20\"/>"
        "<rect x=\"40\" width=\"30\" height=\"60\"/></clipPath></defs>"
        "<rect width=\"100\" height=\"100\" fill=\"green\" clip-path=\"url(#disc)\"/>"
        "<g transform=\"translate(110, 0)\" clip-path=\"url(#bars)\">"
        "<rect width=\"80\" height=\"100\" fill=\"navy\"/></g></svg>"));
    expectPaintsAsReference(file, 0.01);
}

TEST(SvgRenderTest, StructureFixturesPaintAsTheReferenceRendererDoes)
{
    for (const char *name : {"g/deeply-nested-groups", "defs/nested-defs", "use/simple-case",
                             "use/transform-attribute-1", "symbol/simple-case",
                             "svg/preserveAspectRatio=xMinYMin-slice", "svg/nested-svg-with-viewBox",
                             "svg/viewBox-not-at-zero-pos"}) {
        SCOPED_TRACE(name);
        expectPaintsAsReference(testsupport::sharedFixturePath(QStringLiteral("svg-suite/tests/structure/")
                                                               + QLatin1String(name) + QStringLiteral(".svg")),
                                0.005);
    }
}
