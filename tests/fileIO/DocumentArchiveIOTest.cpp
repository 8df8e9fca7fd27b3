#include "fileIO/DocumentArchiveIO.h"

#include <gtest/gtest.h>

TEST(DocumentArchiveIO, DocumentFolderStartsAsNoneAndKeepsTheLast)
{
    EXPECT_TRUE(DocumentArchiveIO::getDocumentFolder().isNull());
    DocumentArchiveIO::setDocumentFolder(QStringLiteral("/tmp/first"));
    DocumentArchiveIO::setDocumentFolder(QStringLiteral("/home/user/drawings"));
    EXPECT_EQ(DocumentArchiveIO::getDocumentFolder(), QStringLiteral("/home/user/drawings"));
    DocumentArchiveIO::setDocumentFolder(QString());
    EXPECT_TRUE(DocumentArchiveIO::getDocumentFolder().isNull());
}
