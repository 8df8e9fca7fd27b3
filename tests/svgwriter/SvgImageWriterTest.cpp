// Images: one "image" per file, its reference, its frame.
#include "SvgWriterSupport.h"

#include "export/ScriptString.h"
#include "export/SvgElementWriterRegistry.h"
#include "fileIO/DocumentArchiveIO.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "support/ArchiveStateScope.h"
#include "xcomponent/XImage.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace svgwriter;

namespace {

// Writes a PNG of one plain colour; only its size and name matter to these tests. The answer is an
// empty string when saving fails, which callers check before they use the path.
QString savedImage(const QTemporaryDir &dir, const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0, 128, 255));
    const QString path = dir.filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

// Without a stroke the writer adds no frame path, so a test that wants the frame sets a stroke
// paint afterwards.
std::shared_ptr<XImage> imageOf(const QString &file)
{
    auto image = std::make_shared<XImage>(file);
    image->setStrokePaint(nullptr);
    return image;
}

QStringList listedPaths()
{
    QStringList paths;
    for (const ComponentFile &file : DocumentArchiveIO::getComponentFiles())
        paths.append(file.path);
    return paths;
}

} // namespace

// The same file is named once by its path and once by its file URL, and must still be recognised
// as one: a single image element, a "use" that points at its id, and a single entry in the list of
// component files.
TEST(SvgImageWriterTest, OneFileIsOneImageThatLaterImagesUse)
{
    const testsupport::ArchiveStateScope scope;
    QTemporaryDir dir;
    // A name that a script string must escape.
    const QString path = savedImage(dir, QStringLiteral("it's.png"), QSize(40, 30));
    ASSERT_FALSE(path.isEmpty());
    auto first = imageOf(path);
    first->setOpacity(0.5f);
    auto second = imageOf(QUrl::fromLocalFile(path).toString());
    second->translate(50, 0);
    const QString text = writtenElements({first, second});

    const QList<XmlElement> images = elementsNamed(text, QStringLiteral("image"));
    ASSERT_EQ(images.size(), 1) << text.toStdString();
    const XmlElement &image = images.first();
    const QString id = image[QStringLiteral("id")];
    EXPECT_EQ(image[QStringLiteral("width")], QStringLiteral("40"));
    EXPECT_EQ(image[QStringLiteral("height")], QStringLiteral("30"));
    EXPECT_EQ(image[QStringLiteral("opacity")], QStringLiteral("0.5"));
    // The one name appears in three forms: as it is here, with a backslash before the apostrophe
    // in the script call, and with %27 in the reference. Each place has its own escaping rules, so
    // they cannot share one string.
    EXPECT_EQ(image[QStringLiteral("zdq:source-file")], QStringLiteral("it's.png"));
    EXPECT_EQ(image[QStringLiteral("onload")], QStringLiteral("getData(evt, '") + ScriptString::escape(id)
                                                   + QStringLiteral("','it\\'s.png')"));
    EXPECT_EQ(image[QStringLiteral("xlink:href")], QStringLiteral("it%27s.png"));
    EXPECT_EQ(listedPaths(), QStringList{QDir::cleanPath(path)});

    const QList<XmlElement> uses = elementsNamed(text, QStringLiteral("use"));
    ASSERT_EQ(uses.size(), 1);
    EXPECT_EQ(uses[0][QStringLiteral("xlink:href")], u'#' + id);
    // The transforms stand on the groups; no fill there.
    const QList<XmlElement> groups = elementsOfType(text, QStringLiteral("ximage"));
    ASSERT_EQ(groups.size(), 2);
    // The first image was not moved and its group carries no transform at all, while the second
    // has its shift of 50.
    EXPECT_FALSE(groups[0].has(QStringLiteral("transform")));
    EXPECT_EQ(groups[1][QStringLiteral("transform")], QStringLiteral("translate(50.0, 0.0)"));
    EXPECT_FALSE(groups[0].has(QStringLiteral("fill")));
    EXPECT_EQ(groups[0][QStringLiteral("stroke")], QStringLiteral("none"));
}

TEST(SvgImageWriterTest, ByUrlTheFileUrlIsTheReferenceAndNothingIsRegistered)
{
    const testsupport::ArchiveStateScope scope;
    // This switch is static state of DocumentArchiveIO, so it has to be set after the scope above
    // has been created.
    DocumentArchiveIO::setReferenceMediaByUrl(true);
    QTemporaryDir dir;
    // The blank in the name shows whether the reference is fully encoded: it has to appear there
    // as %20.
    const QString path = savedImage(dir, QStringLiteral("a b.png"), QSize(8, 8));
    ASSERT_FALSE(path.isEmpty());
    auto image = imageOf(path);
    // Replaces the missing stroke from imageOf(), since the frame checked at the end is drawn only
    // for a stroked image.
    image->setStrokePaint(colour(Qt::red));
    const QString text = writtenElements({image});
    const QList<XmlElement> images = elementsNamed(text, QStringLiteral("image"));
    ASSERT_EQ(images.size(), 1) << text.toStdString();
    EXPECT_EQ(images[0][QStringLiteral("xlink:href")], QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    EXPECT_FALSE(images[0].has(QStringLiteral("onload")));
    EXPECT_FALSE(images[0].has(QStringLiteral("zdq:source-file")));
    EXPECT_FALSE(images[0].has(QStringLiteral("opacity")));
    EXPECT_TRUE(listedPaths().isEmpty());
    // The outlined frame, stroked by the group, on pixel centres.
    const QList<XmlElement> frames = elementsNamed(text, QStringLiteral("path"));
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0][QStringLiteral("fill")], QStringLiteral("none"));
    // The 8 x 8 picture has its corners at 0 and 8, and the half pixel added to each makes the
    // frame run from 0.5 to 8.5.
    EXPECT_EQ(frames[0][QStringLiteral("d")], QStringLiteral("M 0.5 0.5 L 8.5 0.5 L 8.5 8.5 L 0.5 8.5 L 0.5 0.5 Z "));
}

// Covers an image whose file does not exist and one that names no file. Both keep their group, yet
// the first gets no frame in spite of its red stroke, and neither lists a component file.
TEST(SvgImageWriterTest, ImageThatGivesNoPictureLeavesItsGroupEmpty)
{
    const testsupport::ArchiveStateScope scope;
    QTemporaryDir dir;
    auto missing = imageOf(dir.filePath(QStringLiteral("gone.png")));
    missing->setStrokePaint(colour(Qt::red));
    auto empty = std::make_shared<XImage>();
    const QString text = writtenElements({missing, empty});
    EXPECT_TRUE(elementsNamed(text, QStringLiteral("image")).isEmpty()) << text.toStdString();
    EXPECT_TRUE(elementsNamed(text, QStringLiteral("path")).isEmpty()) << text.toStdString();
    EXPECT_EQ(elementsOfType(text, QStringLiteral("ximage")).size(), 2);
    EXPECT_TRUE(listedPaths().isEmpty());
}

// What counts is that an image names a file, not that the file can be read: gone.png does not
// exist and still asks for the loader, while an image without a file does not.
TEST(SvgImageWriterTest, ImageWithAFileAsksTheDocumentForTheImageLoader)
{
    const testsupport::ArchiveStateScope scope;
    QTemporaryDir dir;
    const struct
    {
        XComponentPtr image;
        bool loader;
    } cases[] = {{std::make_shared<XImage>(), false},
                 {imageOf(dir.filePath(QStringLiteral("gone.png"))), true},
                 {imageOf(savedImage(dir, QStringLiteral("there.png"), QSize(4, 4))), true}};
    for (const auto &c : cases) {
        QString text;
        XmlSerializer out(&text);
        // A new map for each case, because an option set by one image would otherwise still be
        // there for the next.
        WrittenMap written;
        // Goes to the registry directly and not through writtenElements(), since the test has to
        // look into the map afterwards and not at the text.
        SvgElementWriterRegistry::instance().writeElement(c.image, written, out);
        EXPECT_EQ(written.hasOption(WrittenMap::HAS_IMAGE_SVG_OUT_KEY), c.loader)
            << static_cast<XImage &>(*c.image).getImageRef().toStdString();
    }
}
