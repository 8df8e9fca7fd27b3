/*
 * Builds shapes with pattern, hatching and texture fills, writes them as a zdq document and
 * examines the result. Some checks look at the XML itself, by counting elements and reading their
 * attributes; others read the text again and compare fills, tile rectangles or painted pixels.
 * Texture files live in a temporary folder that has to last as long as the shapes and readings
 * that use them.
 */
#include "PatternDocument.h"

#include "format/ReadContext.h"
#include "format/ZdqDocumentWriter.h"
#include "paint/ImagePaintAgent.h"
#include "paint/PaintAgentFactory.h"
#include "paint/PredefinedXPatternPaintParam.h"
#include "paint/XPatternPaintAgent.h"
#include "support/ImageCompare.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

using namespace patternfmt;

// The stroke is set to null so that the fill alone decides the pixels, also where the shape serves
// as the content of a pattern.
std::shared_ptr<XShape> filledRect(double x, double y, double w, double h, const PaintAgentPtr &fill)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, w, h));
    shape->setFillPaint(fill);
    shape->setStrokePaint(nullptr);
    return shape;
}

PaintAgentPtr color(const QColor &value)
{
    return PaintAgentFactory::createDefaultPaintAgent(value);
}

// 16 x 16: a blue top left quadrant, red elsewhere.
QString saveTexture(const QTemporaryDir &folder, const QString &name)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The painter is a temporary that ends with this statement, so the drawing is complete before
    // the image is saved.
    QPainter(&image).fillRect(0, 0, 8, 8, Qt::blue);
    // The path is cleaned so that it can be compared as text with the writer's list of media
    // files.
    const QString path = QDir::cleanPath(folder.filePath(name));
    EXPECT_TRUE(image.save(path));
    return path;
}

// The attributes of each element of that name, in order.
QList<QXmlStreamAttributes> elementsNamed(const QString &text, const QString &name)
{
    QList<QXmlStreamAttributes> found;
    QXmlStreamReader reader(text);
    // Malformed text also ends the loop, because atEnd() turns true on an error; the result then
    // holds just the elements found before it.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            found.append(reader.attributes());
    }
    return found;
}

} // namespace

// A pattern with background, transform and a group of two, a predefined
// hatching and a texture paint the same pixels after a write and a read.
TEST(PatternRoundTripTest, PatternsHatchesAndTexturesPaintTheSameAfterReading)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString texturePath = saveTexture(folder, QStringLiteral("tex.png"));

    auto group = std::make_shared<XCompound>();
    group->addChild(filledRect(0, 0, 6, 6, color(Qt::blue)));
    group->addChild(filledRect(6, 6, 6, 6, color(Qt::darkGreen)));
    QTransform rotation;
    rotation.rotate(30);
    const PaintAgentPtr pattern =
        std::make_shared<XPatternPaintAgent>(group, QRectF(0, 0, 12, 12), QColor(255, 255, 0), rotation);
    const PaintAgentPtr hatch = PaintAgentFactory::createPaintAgent(PredefinedXPatternPaintParam(2, 12));
    const PaintAgentPtr texture = std::make_shared<ImagePaintAgent>(texturePath);
    const XComponentList elements = {filledRect(0, 0, 100, 100, pattern), filledRect(100, 0, 100, 100, hatch),
                                     filledRect(0, 100, 100, 100, texture)};
    const QString text = writtenText(*presentationOf(elements));

    const QList<QXmlStreamAttributes> patterns = elementsNamed(text, QStringLiteral("pattern"));
    // The pattern and the hatching are both written as pattern elements, in the order of the
    // shapes; the texture becomes a tile element instead.
    ASSERT_EQ(patterns.size(), 2) << text.toStdString();
    EXPECT_EQ(patterns[0].value(QStringLiteral("background-fill")), QStringLiteral("rgb(255,255,0)"));
    // Only the presence of the transform is checked here. Its value is tested by the pixel
    // comparison, where a lost rotation of 30 degrees would show.
    EXPECT_FALSE(patterns[0].value(QStringLiteral("patternTransform")).isEmpty());
    EXPECT_FALSE(patterns[1].hasAttribute(QStringLiteral("background-fill")));
    const QList<QXmlStreamAttributes> tiles = elementsNamed(text, QStringLiteral("tile"));
    ASSERT_EQ(tiles.size(), 1);
    EXPECT_EQ(tiles[0].value(QStringLiteral("source-file")), QStringLiteral("tex.png"));

    DocumentRead reading;
    // The tile names its file without a folder, so the reading needs the base path to find
    // "tex.png". It must be set before elements() runs.
    reading.context.insert(ReadContext::DOCUMENT_BASE_KEY, folder.path());
    const XComponentList reread = reading.elements(text);
    ASSERT_EQ(reread.size(), 3) << reading.reason.toStdString() << reading.warnings.getText().toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(reread[i]->getFillPaint()) << i;
    EXPECT_EQ(reread[0]->getFillPaint()->getKind(), XPatternPaintAgent::kind());
    EXPECT_EQ(reread[2]->getFillPaint()->getKind(), ImagePaintAgent::kind());

    // The shapes cover three quarters of a 200 x 200 square. Painting again at zoom 2, on 400 x
    // 400 pixels, can show differences in the content that the plain size hides.
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        const int side = int(200 * zoom);
        const QImage before = paintOnWhite(elements, side, side, zoom);
        const QImage after = paintOnWhite(reread, side, side, zoom);
        const testsupport::ImageDifference difference = testsupport::compareImages(before, after, 2);
        EXPECT_TRUE(difference.sameSize);
        EXPECT_EQ(difference.differingPixels, 0) << difference.maxChannelDelta;
    }
}

// The tile rectangle is written in the number text: fractional sizes read
// back as they were (lengths are read as floats).
TEST(PatternRoundTripTest, FractionalTileReadsBackUnchanged)
{
    // These numbers are sums of powers of two, such as 0.375 = 1/4 + 1/8, so a float holds them
    // exactly and the rectangles can be compared without a margin. A value like 0.1 would come
    // back slightly changed.
    const QList<QRectF> tiles = {QRectF(0, 0, 10.5, 0.5), QRectF(-2.25, 3, 20, 20), QRectF(0.125, 0.25, 0.375, 0.75)};
    for (const QRectF &tile : tiles) {
        SCOPED_TRACE(tile.width());
        const PaintAgentPtr pattern = std::make_shared<XPatternPaintAgent>(
            filledRect(0, 0, 4, 0.25, color(Qt::black)), tile, QColor(), QTransform());
        const QString text = writtenText(*presentationOf({filledRect(0, 0, 50, 50, pattern)}));
        DocumentRead reading;
        const XComponentList reread = reading.elements(text);
        ASSERT_EQ(reread.size(), 1) << reading.reason.toStdString();
        const auto read = std::dynamic_pointer_cast<XPatternPaintAgent>(reread[0]->getFillPaint());
        ASSERT_TRUE(read) << text.toStdString();
        EXPECT_EQ(read->getBounds(), tile);
        // The tile of 0.375 x 0.75 could pass for fractions of the bounds, so this shows that the
        // units survive the writing as well as the numbers.
        EXPECT_FALSE(read->isBoundingBoxUnits());
    }
}

// A pattern shared by two elements, and one whose content is filled with
// the pattern itself, are written once.
TEST(PatternRoundTripTest, SharedAndSelfReferringPatternsAreWrittenOnce)
{
    // The shape starts without a fill because the pattern needs its content first; the loop is
    // closed once both exist.
    auto inner = filledRect(0, 0, 5, 5, nullptr);
    const PaintAgentPtr pattern =
        std::make_shared<XPatternPaintAgent>(inner, QRectF(0, 0, 10, 10), QColor(), QTransform());
    inner->setFillPaint(pattern);
    const QString text = writtenText(
        *presentationOf({filledRect(0, 0, 50, 50, pattern), filledRect(50, 0, 50, 50, pattern)}));
    // Three fills refer to the pattern, two on the page and one inside it, yet there is one
    // definition.
    EXPECT_EQ(elementsNamed(text, QStringLiteral("pattern")).size(), 1) << text.toStdString();
    DocumentRead reading;
    const XComponentList reread = reading.elements(text);
    ASSERT_EQ(reread.size(), 2) << reading.reason.toStdString();
    // Both elements get the same object, as the tile is in user units and needs no fitting to
    // either of them.
    EXPECT_EQ(reread[0]->getFillPaint(), reread[1]->getFillPaint());
    // Shape and pattern refer to each other through shared pointers, so the loop is opened by hand
    // to let both be freed.
    inner->setFillPaint(nullptr);
}

// A texture without a file writes no tile; one whose file does not decode
// names it but does not carry it as a media file.
TEST(PatternRoundTripTest, TextureFilesAndTheMediaList)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString good = saveTexture(folder, QStringLiteral("good.png"));
    const QString bad = QDir::cleanPath(folder.filePath(QStringLiteral("bad.png")));
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file exists and can be opened, so what fails is the decoding, not the search for the
        // file.
        file.write("not an image");
    }
    const XComponentList elements = {
        filledRect(0, 0, 10, 10, std::make_shared<ImagePaintAgent>(good)),
        filledRect(10, 0, 10, 10, std::make_shared<ImagePaintAgent>(good)),
        filledRect(20, 0, 10, 10, std::make_shared<ImagePaintAgent>(bad)),
        filledRect(30, 0, 10, 10, std::make_shared<ImagePaintAgent>(QString())),
    };
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The writer is kept in a variable because its media list is asked for after the document is
    // written.
    ZdqDocumentWriter writer(&buffer);
    writer.writePresentation(*presentationOf(elements));
    const QString text = QString::fromUtf8(buffer.data());
    const QList<QXmlStreamAttributes> tiles = elementsNamed(text, QStringLiteral("tile"));
    // Four textures give two tiles: the two with "good.png" share one, "bad.png" has its own and
    // the one without a file has none.
    ASSERT_EQ(tiles.size(), 2) << text.toStdString();
    EXPECT_EQ(tiles[0].value(QStringLiteral("source-file")), QStringLiteral("good.png"));
    EXPECT_EQ(tiles[1].value(QStringLiteral("source-file")), QStringLiteral("bad.png"));
    // The list holds the full path, once for both users, while the tile has just the file name.
    EXPECT_EQ(writer.mediaFiles(), QStringList{good});
}
