/*
 * Checks how media files become base64 elements in a document, how pages become images, and how
 * temporary folders are removed. The media tests write small files, pass them to DocumentArchiveIO
 * and compare the output byte for byte, while a SinkScope collects the messages. The component
 * file list and the registered temporary folders are static state of DocumentArchiveIO, so the
 * tests that fill them also check that they end up empty.
 */
#include "ArchiveTestSupport.h"

#include "export/SvgWriter.h"
#include "fileIO/DocumentArchiveIO.h"
#include "page/SlideModel.h"
#include "util/PrivateTempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace archivetest;

TEST(MediaAndTempTest, MediaElementIsBase64InLinesOf76)
{
    SinkScope sink;
    QTemporaryDir dir;
    // BMP data is stored uncompressed, so even a single colour gives enough bytes for many base64
    // lines.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    const QString file = dir.filePath(QStringLiteral("pic.bmp"));
    ASSERT_TRUE(image.save(file, "BMP"));
    const QByteArray bytes = readFile(file);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(DocumentArchiveIO::writeMediaElement(&out, file));
    const QByteArray text = out.data();
    const QByteArray head = "<zdq:mmedia id=\"pic.bmp\" data=\"data:image/bmp;base64,\n";
    ASSERT_TRUE(text.startsWith(head)) << text.left(80).constData();
    ASSERT_TRUE(text.endsWith("\n\"/>"));
    // Cuts the three characters that close the element but keeps the line end before them, so the
    // split below ends with an empty entry.
    const QByteArray body = text.mid(head.size(), text.size() - head.size() - 3);
    const QList<QByteArray> lines = body.split('\n');
    ASSERT_TRUE(lines.last().isEmpty()); // the last line has its line end too
    // Skips the last two entries, the final data line, which may be shorter, and the empty one
    // after it.
    for (qsizetype i = 0; i + 2 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 76) << i;
    EXPECT_LE(lines[lines.size() - 2].size(), 76);
    EXPECT_EQ(QByteArray::fromBase64(QByteArray(body).replace('\n', "")), bytes);
}

TEST(MediaAndTempTest, PrefixesAndIdsFollowTheBareName)
{
    // Upper and lower case suffixes count alike, and jpg and jpeg share one type. In "v1.2/notes"
    // the dot belongs to the folder, so the file has no suffix and gets the general type.
    const QList<QPair<QString, QString>> prefixes = {
        {QStringLiteral("/a/b.JPG"), QStringLiteral("data:image/jpeg;base64,")},
        {QStringLiteral("b.jpeg"), QStringLiteral("data:image/jpeg;base64,")},
        {QStringLiteral("b.png"), QStringLiteral("data:image/png;base64,")},
        {QStringLiteral("b.mp3"), QStringLiteral("data:audio/mp3;base64,")},
        {QStringLiteral("b.wav"), QStringLiteral("data:audio/wav;base64,")},
        {QStringLiteral("b.gif"), QStringLiteral("data:image/gif;base64,")},
        {QStringLiteral("b.tiff"), QStringLiteral("data:image/tiff;base64,")},
        {QStringLiteral("v1.2/notes"), QStringLiteral("data:application/octet-stream;base64,")},
        {QStringLiteral("/x/noext"), QStringLiteral("data:application/octet-stream;base64,")},
    };
    for (const auto &[path, prefix] : prefixes)
        EXPECT_EQ(DocumentArchiveIO::dataUriPrefix(path), prefix) << path.toStdString();

    SinkScope sink;
    QTemporaryDir dir;
    // The name holds four characters with a meaning in XML, and each must come out as an entity in
    // the id. The content "xyz" is three bytes, which make exactly the four base64 characters eHl6
    // without padding.
    const QString odd = dir.filePath(QStringLiteral("a\"&<b>.png"));
    writeFile(odd, "xyz");
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(DocumentArchiveIO::writeMediaElement(&out, odd));
    EXPECT_TRUE(out.data().startsWith("<zdq:mmedia id=\"a&quot;&amp;&lt;b&gt;.png\" data=\"data:image/png;base64,\n"
                                      "eHl6\n\"/>"))
        << out.data().constData();

    // Missing and unreadable files: their messages, nothing written.
    QBuffer none;
    none.open(QIODevice::WriteOnly);
    EXPECT_FALSE(DocumentArchiveIO::writeMediaElement(&none, dir.filePath(QStringLiteral("gone.png"))));
    // A folder exists but can't be read as a file, so it gets a different message from the missing
    // file.
    EXPECT_FALSE(DocumentArchiveIO::writeMediaElement(&none, dir.path()));
    EXPECT_TRUE(none.data().isEmpty());
    // Compares the whole list, so the successful write above must not have reported anything. Both
    // messages name the bare file, without its folder.
    EXPECT_EQ(sink.messages(), (QStringList{QStringLiteral("File not found error: gone.png"),
                                            QStringLiteral("Not a valid file error: ") + QFileInfo(dir.path()).fileName()}));
}

TEST(MediaAndTempTest, EmbeddedMediaTakesTheList)
{
    SinkScope sink;
    QTemporaryDir dir;
    // Two files with the same bare name in different folders would clash as ids; the second one
    // listed becomes m_2.png.
    QDir(dir.path()).mkpath(QStringLiteral("b"));
    writeFile(dir.filePath(QStringLiteral("m.png")), "one");
    writeFile(dir.filePath(QStringLiteral("b/m.png")), "two");
    DocumentArchiveIO::addComponentFile(dir.filePath(QStringLiteral("m.png")));
    DocumentArchiveIO::addComponentFile(dir.filePath(QStringLiteral("b/m.png")));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    DocumentArchiveIO::writeEmbeddedMedia(&out);
    // The elements keep the order in which the files were added, and each is followed by a line
    // end that writeMediaElement() itself doesn't write.
    EXPECT_EQ(out.data(), QByteArray("<zdq:mmedia id=\"m.png\" data=\"data:image/png;base64,\nb25l\n\"/>\n"
                                     "<zdq:mmedia id=\"m_2.png\" data=\"data:image/png;base64,\ndHdv\n\"/>\n"));
    EXPECT_TRUE(DocumentArchiveIO::getComponentFiles().isEmpty());
}

TEST(MediaAndTempTest, PageImageSizesAndTypes)
{
    SlideModel page(QSize(640, 480));
    struct Case
    {
        float sx, sy;
        int type;
        QSize size;
        QImage::Format format;
    };
    // Sizes are not cut down to whole pixels: 640 * 100 / 641 is about 99.84 and gives 100, and
    // 480 * 100 / 641 is about 74.88 and gives 75. The scale 0.0001 would make 0.064 pixels, yet
    // the image is still 1 by 1.
    const QList<Case> cases = {
        {1.0f, 1.0f, SvgWriter::TYPE_INT_ARGB, QSize(640, 480), QImage::Format_ARGB32},
        {0.5f, 0.25f, SvgWriter::TYPE_3BYTE_BGR, QSize(320, 120), QImage::Format_BGR888},
        {0.0001f, 0.0001f, SvgWriter::TYPE_4BYTE_ABGR, QSize(1, 1), QImage::Format_RGBA8888},
        {100.0f / 641.0f, 100.0f / 641.0f, SvgWriter::TYPE_INT_ARGB, QSize(100, 75), QImage::Format_ARGB32},
    };
    for (const Case &c : cases) {
        const QImage image = SvgWriter::renderPageImage(page, c.sx, c.sy, c.type, false);
        EXPECT_EQ(image.size(), c.size) << c.sx;
        EXPECT_EQ(image.format(), c.format) << c.type;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.png"));
    ASSERT_TRUE(SvgWriter::writePagePng(page, file, 0.5f, 0.5f));
    const QImage written(file);
    EXPECT_EQ(written.size(), QSize(320, 240));
    EXPECT_TRUE(written.hasAlphaChannel());
    // The folder "no" doesn't exist; the writer reports failure and doesn't create it.
    EXPECT_FALSE(SvgWriter::writePagePng(page, dir.filePath(QStringLiteral("no/page.png")), 0.5f, 0.5f));
}

TEST(MediaAndTempTest, TempFoldersAreDeletedInsideThePrivateFolderOnly)
{
    QTemporaryDir dir;
    const QString outsideFile = dir.filePath(QStringLiteral("precious.txt"));
    writeFile(outsideFile, "keep me");
    const QString outsideFolder = dir.filePath(QStringLiteral("registered"));
    QDir().mkpath(outsideFolder);

    const QString root = PrivateTempDir::path();
    ASSERT_FALSE(root.isEmpty());
    // Only the owner may have access, so every group and other bit must be off.
    EXPECT_EQ(QFileInfo(root).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup
                                               | QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
              0);
    const QString folder = DocumentArchiveIO::createTempFolder();
    ASSERT_TRUE(PrivateTempDir::contains(folder));
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(QStringLiteral("StellarcTmp")));
    QDir().mkpath(folder + QStringLiteral("/nested"));
    writeFile(folder + QStringLiteral("/nested/file"), "x");
    // Links that lead out of the folder: deletion must remove the links themselves. Following
    // dirlink would empty the directory that holds precious.txt.
    ASSERT_TRUE(QFile::link(outsideFile, folder + QStringLiteral("/link")));
    ASSERT_TRUE(QFile::link(dir.path(), folder + QStringLiteral("/dirlink")));
    // Being registered isn't enough to be deleted: these two lie outside the private folder and
    // must survive.
    DocumentArchiveIO::registerTempFolder(outsideFolder);
    DocumentArchiveIO::registerTempFolder(outsideFile);

    DocumentArchiveIO::deleteTempFolders();
    EXPECT_FALSE(QFileInfo::exists(folder));
    // Uses the path saved earlier, because calling PrivateTempDir::path() here would create a
    // folder again.
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_EQ(readFile(outsideFile), QByteArray("keep me"));
    EXPECT_TRUE(QFileInfo(outsideFolder).isDir());
    // The list is emptied completely, including the two entries that were left on disk.
    EXPECT_TRUE(DocumentArchiveIO::getTempFolders().isEmpty());
    // The next use makes a new private folder.
    EXPECT_TRUE(QFileInfo(PrivateTempDir::path()).isDir());
}
