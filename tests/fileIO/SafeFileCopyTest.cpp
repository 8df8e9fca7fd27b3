#include "fileIO/SafeFileCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void write(const QString &file, const QByteArray &bytes)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
}

// A copy replaces the target whole; a copy that cannot be made leaves the
// target as it was.
TEST(SafeFileCopyTest, TheTargetIsTheWholeCopyOrUnchanged)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString source = work.filePath(QStringLiteral("source.zdqa"));
    const QString target = work.filePath(QStringLiteral("target.zdqa"));
    QByteArray large(300 * 1024, 'x');
    large[12345] = 'y';
    write(source, large);
    write(target, "old");

    EXPECT_TRUE(SafeFileCopy::copy(source, target));
    EXPECT_EQ(contentOf(target), large);

    write(target, "old");
    EXPECT_FALSE(SafeFileCopy::copy(work.filePath(QStringLiteral("missing.zdqa")), target));
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    EXPECT_FALSE(SafeFileCopy::copy(source, work.filePath(QStringLiteral("no/such/folder/copy.zdqa"))));
    // A folder as the source reads nothing and copies nothing.
    EXPECT_FALSE(SafeFileCopy::copy(work.path(), target));
    EXPECT_EQ(contentOf(target), QByteArray("old"));
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files).size(), 2);
}

} // namespace
