/*
 * Checks how image textures are written as pattern tiles, and how the first tile of a file carries
 * the image while later tiles use it. The tests save small PNG files in a temporary directory,
 * write the definitions of their textures and read the result in three places: the parsed SVG, the
 * WrittenMap they passed in, and the list of component files in DocumentArchiveIO. That list and
 * the switch for references by URL are static state, so an ArchiveStateScope opens each test
 * before any texture is written.
 */
#include "SvgValuesSupport.h"

#include "export/ScriptString.h"
#include "export/SvgAttributeWriter.h"
#include "export/SvgPaintWriter.h"
#include "fileIO/DocumentArchiveIO.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "paint/ImagePaintAgent.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace svgvalues;

namespace {

// The folder is made with its parents if need be. A failed save gives an empty path, which the
// tests check before going on.
QString savedImage(const QString &folder, const QString &name, const QSize &size)
{
    QDir().mkpath(folder);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0, 128, 255));
    const QString path = QDir(folder).filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

PaintAgentPtr texture(const QString &file, const QString &id)
{
    auto paint = std::make_shared<ImagePaintAgent>(file);
    paint->setId(id);
    return paint;
}

// The definitions of paints, in one output.
QString definitionsOf(const QList<PaintAgentPtr> &paints, WrittenMap &written)
{
    // The map belongs to the caller, who can look into it afterwards or go on writing with it.
    const RectOutput output;
    return fragment([&](XmlSerializer &out) {
        for (const PaintAgentPtr &paint : paints)
            SvgPaintWriter::writeDefinition(paint, output, written, out);
    });
}

QStringList listedPaths()
{
    QStringList paths;
    for (const ComponentFile &file : DocumentArchiveIO::getComponentFiles())
        paths.append(file.path);
    return paths;
}

// The id and the name are escaped one by one and then quoted, so the four quotes written here are
// the ones that delimit the two arguments.
QString onloadOf(const QString &id, const QString &name)
{
    return QStringLiteral("getData(evt, '") + ScriptString::escape(id) + QStringLiteral("','")
           + ScriptString::escape(name) + QStringLiteral("')");
}

} // namespace

TEST(SvgTextureWriterTest, OneFileGivesOneImageThatLaterTilesUse)
{
    const ArchiveStateScope scope;
    QTemporaryDir dir;
    const QString path = savedImage(dir.path(), QStringLiteral("tile.png"), QSize(64, 32));
    ASSERT_FALSE(path.isEmpty());
    // Two references to one file: two paints, one image.
    const PaintAgentPtr byPath = texture(path, QStringLiteral("T1"));
    // The URL names the same file in another spelling, so this paint does not equal the one made
    // from the path and gets a tile of its own.
    const PaintAgentPtr byUrl = texture(QUrl::fromLocalFile(path).toString(), QStringLiteral("T2"));
    // An equal paint is the same definition.
    const PaintAgentPtr equal = texture(path, QStringLiteral("T3"));
    WrittenMap written;
    // The first paint writes tile T1 with the image, the second writes tile T2 with a use of that
    // image, and the equal paint and the repeated one write nothing: four paints, two patterns.
    const QString text = definitionsOf({byPath, byUrl, equal, byPath}, written);

    const QList<XmlElement> patterns = elementsNamed(text, QStringLiteral("pattern"));
    ASSERT_EQ(patterns.size(), 2) << text.toStdString();
    // The tile takes its size from the image, 64 x 32 pixels, and has no x or y.
    EXPECT_EQ(patterns[0].attributes,
              (QMap<QString, QString>{{"id", "T1"}, {"patternUnits", "userSpaceOnUse"},
                                      {"patternContentUnits", "userSpaceOnUse"}, {"image-rendering", "auto"},
                                      {"width", "64.0"}, {"height", "32.0"}}));
    const QList<XmlElement> images = elementsNamed(text, QStringLiteral("image"));
    const QList<XmlElement> uses = elementsNamed(text, QStringLiteral("use"));
    ASSERT_EQ(images.size(), 1);
    ASSERT_EQ(uses.size(), 1);
    // The writer picks this id, so the test does not foretell it and only asks that the use, the
    // loader call and the map agree on it.
    const QString imageId = images[0][QStringLiteral("id")];
    EXPECT_FALSE(imageId.isEmpty());
    EXPECT_EQ(uses[0][QStringLiteral("xlink:href")], u'#' + imageId);
    EXPECT_EQ(images[0][QStringLiteral("width")], QStringLiteral("64.0"));
    EXPECT_EQ(images[0][QStringLiteral("height")], QStringLiteral("32.0"));
    EXPECT_EQ(images[0][QStringLiteral("xlink:href")], QStringLiteral("tile.png"));
    EXPECT_EQ(images[0][QStringLiteral("onload")], onloadOf(imageId, QStringLiteral("tile.png")));
    // Two paints refer to the file, yet it is listed once.
    EXPECT_EQ(listedPaths(), QStringList{path});
    EXPECT_TRUE(written.hasOption(QStringLiteral("_RESERVE_HAS_IMAGE_SVG_OUT")));
    // The image's id is kept under the file's path rather than under a paint, which is how a
    // different paint of the same file can find it.
    EXPECT_EQ(written.getText(path), imageId);

    // The equal paint is referred to by the id its definition was written
    // under.
    EXPECT_EQ(attributesOf([&](XmlSerializer &out) {
                  // T3 was never defined, so a reference to it would point at nothing. Full
                  // opacity adds no fill-opacity.
                  SvgAttributeWriter::writePaint(true, 1.0f, equal, QStringLiteral("fill-opacity"),
                                                 QStringLiteral("fill"), written, out);
              }),
              QStringLiteral(R"x(<e fill="url(#T1)"/>)x"));
}

TEST(SvgTextureWriterTest, MediaReferencedByUrlGiveTheFileUrl)
{
    const ArchiveStateScope scope;
    DocumentArchiveIO::setReferenceMediaByUrl(true);
    QTemporaryDir dir;
    // Spaces in both the folder and the file name show that the whole path is percent-encoded:
    // each one must come out as %20.
    const QString path = savedImage(dir.filePath(QStringLiteral("my pictures")), QStringLiteral("tile 1.png"), QSize(8, 8));
    ASSERT_FALSE(path.isEmpty());
    WrittenMap written;
    const QString text = definitionsOf({texture(path, QStringLiteral("T"))}, written);
    const QList<XmlElement> images = elementsNamed(text, QStringLiteral("image"));
    ASSERT_EQ(images.size(), 1) << text.toStdString();
    const QString href = images[0][QStringLiteral("xlink:href")];
    EXPECT_TRUE(href.startsWith(QStringLiteral("file:///"))) << href.toStdString();
    EXPECT_TRUE(href.endsWith(QStringLiteral("/my%20pictures/tile%201.png"))) << href.toStdString();
    // Turning the URL back gives the exact path, so the encoding has lost nothing.
    EXPECT_EQ(QUrl(href).toLocalFile(), path);
    // The file stays where it is: there is no loader call for a stored copy, and no file is listed
    // for the document.
    EXPECT_FALSE(images[0].attributes.contains(QStringLiteral("onload")));
    EXPECT_TRUE(listedPaths().isEmpty());
    EXPECT_TRUE(written.hasOption(WrittenMap::HAS_IMAGE_SVG_OUT_KEY));
}

TEST(SvgTextureWriterTest, StoredNamesAreEscapedInTheLoaderCallAndDifferForTwoFilesOfOneName)
{
    const ArchiveStateScope scope;
    QTemporaryDir dir;
    // Put into the loader call as it stands, this name would close the string and the call and go
    // on with statements of its own.
    const QString hostile = QStringLiteral("x');alert(1);('.png");
    // Two folders let two different files have one name; stored side by side they would otherwise
    // collide.
    const QString first = savedImage(dir.filePath(QStringLiteral("a")), hostile, QSize(4, 4));
    const QString second = savedImage(dir.filePath(QStringLiteral("b")), hostile, QSize(6, 6));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    WrittenMap written;
    const QString text = definitionsOf({texture(first, QStringLiteral("T1")), texture(second, QStringLiteral("T2"))},
                                       written);
    const QList<XmlElement> images = elementsNamed(text, QStringLiteral("image"));
    ASSERT_EQ(images.size(), 2) << text.toStdString();
    // The number goes in before the extension, so the second file is still a .png.
    const QString secondName = QStringLiteral("x');alert(1);('_2.png");
    EXPECT_EQ(images[0][QStringLiteral("onload")], onloadOf(images[0][QStringLiteral("id")], hostile));
    EXPECT_EQ(images[1][QStringLiteral("onload")], onloadOf(images[1][QStringLiteral("id")], secondName));
    // Four quotes delimit the arguments and two come from the name; escaping keeps those as
    // characters instead of dropping them.
    EXPECT_EQ(images[0][QStringLiteral("onload")].count(u'\''), 4 + 2);
    // The reference names the stored file as a relative URL.
    EXPECT_EQ(QUrl(images[0][QStringLiteral("xlink:href")]).path(), hostile);
    // path() undoes the percent-encoding, so it can be compared with the plain stored name.
    EXPECT_EQ(QUrl(images[1][QStringLiteral("xlink:href")]).path(), secondName);
    EXPECT_TRUE(QUrl(images[1][QStringLiteral("xlink:href")]).isRelative());
    // The size must be certain before the second entry is read by its index.
    ASSERT_EQ(DocumentArchiveIO::getComponentFiles().size(), 2);
    EXPECT_EQ(DocumentArchiveIO::getComponentFiles()[1].entryName, secondName);
}

TEST(SvgTextureWriterTest, ATextureWithoutAnImageWritesAnEmptyTile)
{
    const ArchiveStateScope scope;
    QTemporaryDir dir;
    // The path is valid but no file is ever saved there.
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    WrittenMap written;
    // The texture whose file does not exist still gets a tile, so a reference to T has a target.
    // The one with an empty file name writes nothing at all.
    const QString text = definitionsOf({texture(missing, QStringLiteral("T")), texture(QString(), QStringLiteral("N"))},
                                       written);
    const QList<XmlElement> elements = elementsOf(text);
    // The two elements are the root and the tile, so the tile has no image in it.
    ASSERT_EQ(elements.size(), 2) << text.toStdString();
    EXPECT_EQ(elements[1].name, QStringLiteral("pattern"));
    EXPECT_EQ(elements[1][QStringLiteral("id")], QStringLiteral("T"));
    // A file that could not be loaded must not be listed for storing with the document.
    EXPECT_TRUE(listedPaths().isEmpty());
}
