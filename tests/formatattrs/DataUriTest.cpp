/*
 * Hands data URIs to DataUriParser and checks the files that come out of it. The payload is
 * decoded into a new file, in the private temporary folder or in a folder given by the caller, and
 * the ReadValue carries that file's path as text. When nothing can be written the value is null,
 * and for a malformed URI the reader's warnings say so.
 */
#include "PngBytes.h"

#include "AttrFixture.h"

#include "format/DataUriParser.h"
#include "util/PrivateTempDir.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

TEST(DataUriTest, ThePayloadGoesToAPrivateFile)
{
    const QByteArray png = redPngBytes(QSize(3, 2));
    TestReader reader;
    const ReadValue value = DataUriParser().parse(
        reader.context, QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
    ASSERT_TRUE(value.isText()) << reader.warningText().toStdString();
    const QFileInfo info(value.text());
    EXPECT_EQ(info.absolutePath(), QFileInfo(PrivateTempDir::path()).absoluteFilePath());
    // The name is "Tmp", a letter, six letters or digits, and the extension taken from the media
    // type.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Tmp[A-Za-z][A-Za-z0-9]{6}\\.png$")).match(info.fileName()).hasMatch())
        << info.fileName().toStdString();
    // Masking keeps just the group and other bits, so equality with the empty set means that none
    // of the four is granted.
    EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFileDevice::Permissions());
    EXPECT_TRUE(info.permissions() & QFile::ReadOwner);
    // The folder must be closed as well: with the execute bit others could reach a file in it by
    // name.
    EXPECT_EQ(QFileInfo(PrivateTempDir::path()).permissions() & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup),
              QFileDevice::Permissions());
    QFile file(info.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), png);
    EXPECT_EQ(QImage(info.filePath()).size(), QSize(3, 2));

    // A second payload gets a file of its own.
    const ReadValue other = DataUriParser().parse(reader.context, QStringLiteral("data:image/png;base64,AA=="));
    // The payload is a single zero byte, which is no image, so the parser does not check the data
    // against the media type.
    ASSERT_TRUE(other.isText());
    EXPECT_NE(other.text(), value.text());
}

// An empty media type (as some SVG producers write) still embeds the data;
// the file's extension is then "bin" and readers go by the content.
TEST(DataUriTest, AnEmptyMediaTypeKeepsThePayload)
{
    const QByteArray png = redPngBytes(QSize(3, 2));
    TestReader reader;
    const ReadValue value =
        DataUriParser().parse(reader.context, QStringLiteral("data:;base64,") + QString::fromLatin1(png.toBase64()));
    ASSERT_TRUE(value.isText()) << reader.warningText().toStdString();
    EXPECT_TRUE(value.text().endsWith(QStringLiteral(".bin")));
    QFile file(value.text());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), png);
}

TEST(DataUriTest, ExtensionsAreHarmless)
{
    // The extension is what follows the last slash, or the whole text without one: "image/../x"
    // gives "x". If that part is empty or holds a dot, a backslash or a space, it is replaced by
    // "bin".
    const struct
    {
        const char *mediaType;
        const char *extension;
    } cases[] = {{"image/png", "png"},  {"image/svg+xml", "svg+xml"}, {"image/../x", "x"},
                 {"image/", "bin"},     {"image/p.ng", "bin"},        {"image/a\\b", "bin"},
                 {"text", "text"},      {"image/x y", "bin"}};
    for (const auto &c : cases)
        EXPECT_EQ(DataUriParser::extensionFor(QString::fromUtf8(c.mediaType)), QString::fromUtf8(c.extension))
            << c.mediaType;

    // The same media type goes through a whole parse, to show that its ".." cannot move the file
    // out of the private folder.
    TestReader reader;
    const ReadValue value = DataUriParser().parse(reader.context, QStringLiteral("data:image/../x;base64,AA=="));
    ASSERT_TRUE(value.isText());
    EXPECT_EQ(QFileInfo(value.text()).absolutePath(), QFileInfo(PrivateTempDir::path()).absoluteFilePath());
    EXPECT_TRUE(value.text().endsWith(QStringLiteral(".x")));
}

TEST(DataUriTest, MalformedUrisGiveNothingAndAWarning)
{
    // In order: no encoding or payload, no comma, an empty payload, no URI at all, the encoding
    // mark missing before the comma, and no "data" scheme.
    const char *texts[] = {"data:image/png",         "data:image/png;base64", "data:image/png;base64,", "garbage",
                           "data:image/png,AA==;x", ":;base64,AA=="};
    for (const char *text : texts) {
        TestReader reader;
        EXPECT_TRUE(DataUriParser().parse(reader.context, QString::fromUtf8(text)).isNull()) << text;
        EXPECT_FALSE(reader.warningText().isEmpty()) << text;
    }
    // A null text counts as an absent value and not as a malformed one, so it gives null without a
    // warning.
    TestReader reader;
    EXPECT_TRUE(DataUriParser().parse(reader.context, QString()).isNull());
    EXPECT_TRUE(reader.warningText().isEmpty());
}

TEST(DataUriTest, IntoAGivenFolderOnly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TestReader reader;
    const ReadValue value =
        DataUriParser::parseIntoFolder(folder.path(), QStringLiteral("data:image/gif;base64,R0lG"), reader.context);
    ASSERT_TRUE(value.isText());
    EXPECT_EQ(QFileInfo(value.text()).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

    // A missing folder makes the call fail; it must not be created on the way.
    EXPECT_TRUE(DataUriParser::parseIntoFolder(folder.path() + QStringLiteral("/missing"),
                                               QStringLiteral("data:image/gif;base64,R0lG"), reader.context)
                    .isNull());
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/missing")));
}

} // namespace
