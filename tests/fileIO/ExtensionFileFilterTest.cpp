/*
 * Checks that a filter built from one extension and a label takes names ending in that extension
 * in either letter case, takes folders, and refuses longer or dotless endings.
 */
#include "fileIO/ExtensionFileFilter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ExtensionFileFilterTest, TakesFoldersAndItsExtensionOnly)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const ExtensionFileFilter filter(QStringLiteral("xsl"), QStringLiteral("XSL style sheet"));
    EXPECT_EQ(filter.getDescription(), QStringLiteral("XSL style sheet (.xsl)"));
    // No such files are created here, unlike work.path().
    const QList<QPair<QString, bool>> cases = {
        {QStringLiteral("a.xsl"), true},       {QStringLiteral("A.XSL"), true},
        {QStringLiteral("a.xsl.bak"), false},  {QStringLiteral("a.xslt"), false},
        {QStringLiteral("axsl"), false},       {work.path(), true},
    };
    for (const auto &[file, accepted] : cases)
        EXPECT_EQ(filter.accept(file), accepted) << file.toStdString();
}
