/*
 * Checks the remembered document folder and the way a file extension is cut from a path.
 */
#include "fileIO/DocumentArchiveIO.h"

#include <gtest/gtest.h>

TEST(DocumentArchiveIO, DocumentFolderStartsAsNoneAndKeepsTheLast)
{
    // The folder is static state, so this holds only if nothing in the same process has set it
    // before. The test ends by setting it back to null.
    EXPECT_TRUE(DocumentArchiveIO::getDocumentFolder().isNull());
    DocumentArchiveIO::setDocumentFolder(QStringLiteral("/tmp/first"));
    DocumentArchiveIO::setDocumentFolder(QStringLiteral("/home/user/drawings"));
    EXPECT_EQ(DocumentArchiveIO::getDocumentFolder(), QStringLiteral("/home/user/drawings"));
    DocumentArchiveIO::setDocumentFolder(QString());
    EXPECT_TRUE(DocumentArchiveIO::getDocumentFolder().isNull());
}

// The extension is what follows the last dot of the last path part, in lower case:
// "/a/b/photo.JPEG" gives "jpeg", while "v1.2/notes" has its dot in a folder and gives none.
TEST(DocumentArchiveIO, ExtensionIsTakenFromTheBareName)
{
    const struct
    {
        const char *file;
        const char *extension; // nullptr: none
    } cases[] = {
        {"report.zdq", "zdq"},          {"/a/b/photo.JPEG", "jpeg"},   {"talk.svg.zdqa", "zdqa"},
        {"C:\\pics\\a.PNG", "png"},     {"report.", nullptr},          {".zdqa", nullptr},
        {"notes", nullptr},             {"v1.2/notes", nullptr},       {"", nullptr},
        {"dir.d/x.tar.gz", "gz"},
    };
    for (const auto &c : cases) {
        const QString got = DocumentArchiveIO::getExtension(QString::fromUtf8(c.file));
        if (c.extension)
            EXPECT_EQ(got, QString::fromUtf8(c.extension)) << c.file;
        else
            EXPECT_TRUE(got.isNull()) << c.file << " gave " << got.toStdString();
    }
}
