/*
 * Feeds short pieces of markup to the reader and checks the image elements and texture paints that
 * come out: their placement, the reference they keep, the warnings given and the cases in which an
 * element is dropped. ImageFiles supplies pictures of known size, so the expected matrices can be
 * worked out by hand, and onlyImage reduces a result to its single image. Many tests run the same
 * attributes under both roots, where the element is named ximage in zdq and image in svg. A
 * reader's context is asked for paints after read has returned.
 */
#include "ImageReading.h"

#include "paint/ImagePaintAgent.h"
#include "xcomponent/XImage.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

// A folder with two test pictures, "wide.png" (100 x 50) and "big.png"
// (200 x 100), and a data URI of a 4 x 3 picture.
class ImageFiles
{
public:
    // The folder member is constructed before this body runs, so write can use it. The third
    // picture exists just as text, and its 4 x 3 size differs from both files, which lets a test
    // recognise decoded data by the pixel size.
    ImageFiles()
    {
        write(QStringLiteral("wide.png"), QSize(100, 50), Qt::red);
        write(QStringLiteral("big.png"), QSize(200, 100), Qt::blue);
        QImage small(4, 3, QImage::Format_ARGB32);
        small.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A buffer has no file name to derive the format from, so it must be named here.
        small.save(&buffer, "PNG");
        dataUri = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
    }

    // Cleaned, because the references the elements keep are compared with this text character by
    // character.
    QString path(const QString &name) const { return QDir::cleanPath(folder.filePath(name)); }

    QTemporaryDir folder;
    QString dataUri;

private:
    void write(const QString &name, const QSize &size, Qt::GlobalColor color)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        image.save(folder.filePath(name), "PNG");
    }
};

std::shared_ptr<XImage> onlyImage(const XComponentList &elements)
{
    // No element, several elements and an element of another type all give null, so one
    // ASSERT_TRUE in a test covers the three failures.
    if (elements.size() != 1)
        return nullptr;
    return std::dynamic_pointer_cast<XImage>(elements.first());
}

TEST(ImageReadTest, PlacementFromPositionAndSizeOverThePixelSize)
{
    ImageFiles files;
    struct Case {
        const char *root;
        const char *element;
        const char *file;
        const char *attributes;
        // The six numbers are the two by two matrix row by row, then the shift in x and y.
        QTransform expected;
    };
    // The scale is the wanted size over the pixel size: 200 / 100 and 100 / 50 give 2 for
    // wide.png, while big.png already measures 200 x 100 and is just moved. A missing x or y
    // counts as 0, and without width and height there is no scaling. In the last case the sides
    // differ, 50 / 100 = 0.5 and 100 / 50 = 2.
    const QList<Case> cases = {
        {"zdq", "ximage", "wide.png", R"(x="10" y="20" width="200" height="100")", QTransform(2, 0, 0, 2, 10, 20)},
        {"svg", "image", "wide.png", R"(x="10" y="20" width="200" height="100")", QTransform(2, 0, 0, 2, 10, 20)},
        {"zdq", "ximage", "big.png", R"(x="10" y="20" width="200" height="100")", QTransform::fromTranslate(10, 20)},
        {"svg", "image", "big.png", R"(x="10" y="20" width="200" height="100")", QTransform::fromTranslate(10, 20)},
        {"zdq", "ximage", "big.png", R"(x="10")", QTransform::fromTranslate(10, 0)},
        {"zdq", "ximage", "big.png", R"(y="7")", QTransform::fromTranslate(0, 7)},
        {"zdq", "ximage", "big.png", "", QTransform()},
        // The zdq rule stretches each side on its own.
        {"zdq", "ximage", "wide.png", R"(width="50" height="100")", QTransform(0.5, 0, 0, 2, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.element), QLatin1String(c.file),
                                                    QLatin1String(c.attributes)).toStdString());
        ImageReading reading;
        const auto image = onlyImage(reading.read(QStringLiteral("<%1 source-file=\"%2\" %3/>")
                                                      .arg(QLatin1String(c.element), files.path(QLatin1String(c.file)),
                                                           QLatin1String(c.attributes)),
                                                  QLatin1String(c.root)));
        ASSERT_TRUE(image) << reading.reason.toStdString() << reading.warningText().toStdString();
        // Matrices are compared exactly, which works because the factors 0.5, 1 and 2 and the
        // shifts have exact binary values.
        EXPECT_EQ(image->getTransform(), c.expected) << image->getTransform().m11() << " "
                                                     << image->getTransform().dx();
    }
}

// The element's own transform applies after the placement, not instead of it.
TEST(ImageReadTest, OwnTransformAppliesAfterThePlacement)
{
    ImageFiles files;
    for (const QString &root : {QStringLiteral("zdq"), QStringLiteral("svg")}) {
        SCOPED_TRACE(root.toStdString());
        const QString element = root == u"zdq" ? QStringLiteral("ximage") : QStringLiteral("image");
        ImageReading reading;
        const auto image = onlyImage(
            reading.read(QStringLiteral("<%1 source-file=\"%2\" x=\"10\" y=\"20\" width=\"200\" height=\"100\" "
                                        "transform=\"rotate(90)\"/>")
                             .arg(element, files.path(QStringLiteral("big.png"))),
                         root));
        ASSERT_TRUE(image);
        // Placement moves (0, 0) to (10, 20), and the rotation, which takes (x, y) to (-y, x),
        // then gives (-20, 10). With the order reversed, the corner would end at (10, 20).
        const QPointF origin = image->getTransform().map(QPointF(0, 0));
        EXPECT_NEAR(origin.x(), -20.0, 1e-9);
        EXPECT_NEAR(origin.y(), 10.0, 1e-9);
        // Again placement first: (200, 100) goes to (210, 120), then to (-120, 210). The picture
        // is not scaled, since its size equals the box.
        const QPointF corner = image->getTransform().map(QPointF(200, 100));
        EXPECT_NEAR(corner.x(), -120.0, 1e-9);
        EXPECT_NEAR(corner.y(), 210.0, 1e-9);
    }
}

// The box offers factors 100 / 100 = 1 and 100 / 50 = 2. Meet takes the smaller: the picture stays
// 50 high, and the 50 left over go above it by half (25), not at all (0) or in full (50). Slice
// takes the larger: the picture is 200 wide, and xMax shifts it by 100 - 200 = -100. None uses
// both factors, one per side.
TEST(ImageReadTest, SvgImagesKeepTheirAspectRatio)
{
    ImageFiles files;
    struct Case {
        const char *preserve;
        QTransform expected;
        bool clipped;
    };
    // wide.png (100 x 50) in the box (0, 0, 100, 100).
    const QList<Case> cases = {
        {"", QTransform(1, 0, 0, 1, 0, 25), false},
        {"xMinYMin meet", QTransform(1, 0, 0, 1, 0, 0), false},
        {"xMaxYMax meet", QTransform(1, 0, 0, 1, 0, 50), false},
        {"xMinYMin slice", QTransform(2, 0, 0, 2, 0, 0), true},
        {"xMaxYMax slice", QTransform(2, 0, 0, 2, -100, 0), true},
        {"none", QTransform(1, 0, 0, 2, 0, 0), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.preserve);
        ImageReading reading;
        // For the empty case the attribute is left out altogether, so the default is tested:
        // centred, as the shift of 25 shows.
        const QString preserve = *c.preserve ? QStringLiteral(" preserveAspectRatio=\"%1\"").arg(QLatin1String(c.preserve))
                                             : QString();
        const auto image = onlyImage(reading.read(
            QStringLiteral("<image href=\"%1\" width=\"100\" height=\"100\"%2/>")
                .arg(files.path(QStringLiteral("wide.png")), preserve),
            QStringLiteral("svg")));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getTransform(), c.expected);
        // Sliced, the picture measures 200 x 100 and would stick out of the box by 100 without a
        // clip. The tolerance allows for rounding in the bounds of the clip.
        if (c.clipped) {
            // The box is all that shows.
            const QRectF bounds = image->getBounds2D();
            EXPECT_NEAR(bounds.width(), 100.0, 1e-3);
            EXPECT_NEAR(bounds.height(), 100.0, 1e-3);
        }
    }
}

TEST(ImageReadTest, ReferenceAndDataPrecedence)
{
    ImageFiles files;
    const QString wide = files.path(QStringLiteral("wide.png"));
    const QString big = files.path(QStringLiteral("big.png"));
    const QString missing = files.path(QStringLiteral("missing.png"));
    struct Case {
        QString attributes;
        // The reference kept: a path, "data" for a decoded data file, or
        // empty for a dropped element.
        QString expected;
    };
    const QList<Case> cases = {
        {QStringLiteral("source-file=\"%1\"").arg(wide), wide},
        {QStringLiteral("xlink:href=\"%1\"").arg(wide), wide},
        {QStringLiteral("href=\"%1\"").arg(wide), wide},
        {QStringLiteral("source-file=\"%1\" href=\"%2\"").arg(wide, big), wide},
        {QStringLiteral("data=\"%1\"").arg(files.dataUri), QString()},
        {QStringLiteral("source-file=\"%1\" data=\"%2\"").arg(missing, files.dataUri), QStringLiteral("data")},
        // Kept with a reference that names no file (see below).
        {QStringLiteral("source-file=\"%1\"").arg(missing), missing},
        {QStringLiteral("href=\"http://example.org/a.png\""), QStringLiteral("http://example.org/a.png")},
        {QStringLiteral("href=\"https://example.org/a.png\" data=\"%1\"").arg(files.dataUri), QStringLiteral("data")},
        {QStringLiteral("source-file=\"file://%1\"").arg(wide), wide},
        // The usual SVG embedding: a data URI as the reference.
        {QStringLiteral("xlink:href=\"%1\"").arg(files.dataUri), QStringLiteral("data")},
    };
    for (const Case &c : cases) {
        // Cut to 120 characters, since a data URI would flood the trace.
        SCOPED_TRACE(c.attributes.left(120).toStdString());
        for (const QString &root : {QStringLiteral("zdq"), QStringLiteral("svg")}) {
            const QString element = root == u"zdq" ? QStringLiteral("ximage") : QStringLiteral("image");
            ImageReading reading;
            const XComponentList elements =
                reading.read(QStringLiteral("<%1 %2 x=\"1\" y=\"2\"/>").arg(element, c.attributes), root);
            if (c.expected.isEmpty()) {
                EXPECT_TRUE(elements.isEmpty()) << root.toStdString();
                continue;
            }
            const auto image = onlyImage(elements);
            ASSERT_TRUE(image) << root.toStdString();
            if (c.expected == u"data") {
                // Decoded data get a reference that the test cannot foresee, so it is checked that
                // the missing path was given up and that the pixels have the 4 x 3 size.
                EXPECT_NE(image->getImageRef(), missing);
                ASSERT_TRUE(image->getImage());
                EXPECT_EQ(image->getPixelSize(), QSize(4, 3));
            } else {
                EXPECT_EQ(image->getImageRef(), c.expected);
            }
            // Without width and height the placement is a plain move, whether the pixels were
            // found or not.
            EXPECT_EQ(image->getTransform(), QTransform::fromTranslate(1, 2));
        }
    }
}

TEST(ImageReadTest, RelativeReferencesResolveAgainstTheDocumentBase)
{
    ImageFiles files;
    ImageReading reading(files.folder.path());
    const auto image = onlyImage(reading.read(QStringLiteral("<ximage source-file=\"wide.png\"/>")));
    ASSERT_TRUE(image);
    // The base folder and the relative name are joined, so the element keeps a full path that no
    // longer depends on the document's place.
    EXPECT_EQ(image->getImageRef(), files.path(QStringLiteral("wide.png")));

    // Without a base a relative name names no file: it is kept as it stands.
    ImageReading withoutBase;
    const auto kept = onlyImage(withoutBase.read(QStringLiteral("<ximage source-file=\"wide.png\"/>")));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getImageRef(), QStringLiteral("wide.png"));
}

// An image whose reference names no existing file, or data that do not
// decode, and that has no "data" to fall back on stays in the page with its
// reference, moved to its place, after one warning that names it.
TEST(ImageReadTest, AnImageWhoseFileIsMissingIsKeptWithItsReference)
{
    ImageFiles files;
    struct Case {
        QString reference;
        QString kept;
        QString named; // a text of the warning
    };
    const QString missing = files.path(QStringLiteral("moved.png"));
    const QString relative = files.path(QStringLiteral("pictures/moved.png"));
    // A relative name is kept in its resolved form even though no file is there, and the warning
    // gives that form too. For data that do not decode, the warning speaks of embedded data
    // instead of repeating the URI.
    const QList<Case> cases = {
        {missing, missing, missing},
        {QStringLiteral("pictures/moved.png"), relative, relative},
        {QStringLiteral("file://") + missing, missing, missing},
        {QStringLiteral("http://example.org/a.png"), QStringLiteral("http://example.org/a.png"),
         QStringLiteral("http://example.org/a.png")},
        {QStringLiteral("data:image/png;base64,"), QStringLiteral("data:image/png;base64,"),
         QStringLiteral("Embedded data")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reference.toStdString());
        for (const QString &root : {QStringLiteral("zdq"), QStringLiteral("svg")}) {
            SCOPED_TRACE(root.toStdString());
            const QString element = root == u"zdq" ? QStringLiteral("ximage") : QStringLiteral("image");
            // A new reader for each round, so that the count of one warning below is not summed up
            // over the rounds.
            ImageReading reading(files.folder.path());
            const auto image = onlyImage(reading.read(
                QStringLiteral("<%1 href=\"%2\" x=\"30\" y=\"40\" width=\"120\" height=\"60\"/>")
                    .arg(element, c.reference),
                root));
            ASSERT_TRUE(image) << reading.reason.toStdString();
            EXPECT_EQ(image->getImageRef(), c.kept);
            // Without pixels there is nothing to size.
            EXPECT_EQ(image->getTransform(), QTransform::fromTranslate(30, 40));
            EXPECT_EQ(image->getFrame(), QRect(0, 0, 96, 96));
            // The prefix is counted, not the lines, so the text of a warning may be of any length.
            EXPECT_EQ(reading.warningText().count(QStringLiteral("Warning> ")), 1) << reading.warningText().toStdString();
            EXPECT_TRUE(reading.warningText().contains(c.named)) << reading.warningText().toStdString();
        }
    }
    // A blank reference names nothing at all: the element is dropped.
    ImageReading blank;
    // The reference here is a single space, which must count as none rather than be kept like a
    // missing file.
    EXPECT_TRUE(blank.read(QStringLiteral("<ximage source-file=\" \"/>")).isEmpty());
}

TEST(ImageReadTest, SystemLanguageNamesEnglish)
{
    ImageFiles files;
    struct Case {
        const char *attribute;
        bool kept;
    };
    // An element without the attribute is kept. With it, one entry for English in the list is
    // enough, so "en,fr" passes and "fr" alone does not.
    const QList<Case> cases = {
        {"", true}, {R"(systemLanguage="en,fr")", true}, {R"(systemLanguage="en")", true},
        {R"(systemLanguage="fr")", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attribute);
        ImageReading reading;
        const XComponentList elements = reading.read(QStringLiteral("<image href=\"%1\" %2/>")
                                                         .arg(files.path(QStringLiteral("big.png")),
                                                              QLatin1String(c.attribute)),
                                                     QStringLiteral("svg"));
        EXPECT_EQ(elements.size(), c.kept ? 1 : 0);
    }
}

TEST(ImageReadTest, SizedImageThatDoesNotDecodeIsDropped)
{
    QTemporaryDir folder;
    // The file exists and has a picture's suffix, so the reader finds it and fails just at
    // decoding. That ends differently from a missing file, which is kept even when a size is
    // given.
    const QString path = folder.filePath(QStringLiteral("text.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing flushes the text to disk before the reader opens the file.
    file.close();

    // Width and height force the reader to ask for the pixel size, hence to decode while reading;
    // that fails and the element is dropped.
    ImageReading sized;
    EXPECT_TRUE(sized.read(QStringLiteral("<ximage source-file=\"%1\" width=\"10\" height=\"10\"/>").arg(path))
                    .isEmpty());
    // Without a size nothing is loaded while reading: the reference stays.
    ImageReading unsized;
    const auto image = onlyImage(unsized.read(QStringLiteral("<ximage source-file=\"%1\" x=\"3\"/>").arg(path)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getImageRef(), QDir::cleanPath(path));
}

TEST(ImageReadTest, TilesDefineTexturePaints)
{
    ImageFiles files;
    ImageReading reading;
    // One input holds several cases: a tile with a file and an image inside, a paint made from
    // data alone, a tile whose two references name no local file, an image inside depositObj, and
    // one plain image, which is the single element expected.
    const XComponentList elements = reading.read(
        QStringLiteral("<tile id=\"t1\" source-file=\"%1\"><ximage source-file=\"%1\"/></tile>"
                       "<mmedia id=\"t2\" data=\"%2\"/>"
                       "<tile id=\"t3\" source-file=\"%3\" href=\"http://example.org/a.png\"/>"
                       "<depositObj><ximage source-file=\"%1\"/></depositObj>"
                       "<ximage source-file=\"%1\"/>")
            .arg(files.path(QStringLiteral("big.png")), files.dataUri, files.path(QStringLiteral("missing.png"))));
    // The contents of the tile and of depositObj are passed over.
    EXPECT_EQ(elements.size(), 1);
    const auto first = std::dynamic_pointer_cast<ImagePaintAgent>(reading.context.paint(QStringLiteral("t1")));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getId(), QStringLiteral("t1"));
    // Unlike an image element, a paint may come from data with no reference beside it.
    EXPECT_TRUE(std::dynamic_pointer_cast<ImagePaintAgent>(reading.context.paint(QStringLiteral("t2"))));
    // With no usable file and no data, no paint is registered under the id, whereas an image in
    // the same position would stay in the page with its reference.
    EXPECT_FALSE(reading.context.paint(QStringLiteral("t3")));
}

} // namespace
