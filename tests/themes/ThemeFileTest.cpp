/*
 * Follows theme files from writing to reading back and checks the table that gives themes their
 * names. The fixture tests write archives into a temporary folder, list the entries through libzip
 * and load them through one ThemeFileWriter. That writer caches the backgrounds it loads, so the
 * order of writing and loading matters within a test. The remaining tests need no archive: they
 * check the manifest pattern, the thumbnail rendering and the unique names directly.
 */
#include "ArchiveStateScope.h"
#include "RecordingStatusSink.h"
#include "ZipTestFiles.h"

#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/ThemeFileWriter.h"
#include "fileIO/ThemeTable.h"
#include "page/PageBackground.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

XComponentPtr rectangle(double x, double y, double w, double h)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, w, h), ShapeOrigin::rectangle(x, y, w, h));
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(200, 40, 10)));
    return shape;
}

// An 816 x 1056 page holding one rectangle on the page and one wholly off it.
SlideModelPtr wavesPage()
{
    auto page = std::make_shared<SlideModel>(QSize(816, 1056));
    page->addElement(rectangle(40, 30, 200, 120));
    page->addElement(rectangle(2000, 2000, 50, 50));
    return page;
}

// Gives the names in the order they are stored, which lets the tests check the entry order. An
// archive that cannot be opened gives an empty list, so a comparison fails without a crash.
QStringList entryNames(const QString &archive)
{
    QStringList names;
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        names.append(QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0)));
    // Closes the archive and frees it without writing anything back.
    zip_discard(zip);
    return names;
}

class ThemeFileTest : public ::testing::Test
{
protected:
    testsupport::ArchiveStateScope state;
    testsupport::StatusSinkScope sink;
    QTemporaryDir dir;
    ThemeFileWriter writer;

    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
};

TEST_F(ThemeFileTest, WritesEntriesInThemeOrderAndReadsThemBack)
{
    const QString file = path(QStringLiteral("Waves.theme.zdqa"));
    ASSERT_TRUE(writer.writeThemeFile(QString(), file, *wavesPage()));
    EXPECT_EQ(entryNames(file),
              (QStringList{QStringLiteral("Waves.theme.zdq"), QStringLiteral("manifest.xml"), QStringLiteral("iThumb.png")}));
    EXPECT_EQ(unzipTest(file), 0);
    EXPECT_EQ(sink.messages(), (QStringList{QStringLiteral("Saving theme file in progress...Waves.theme.zdqa"),
                                            QStringLiteral("Theme successfully created... Waves.theme.zdqa")}));

    // A fresh entry; its dimension is filled in by readThumbnail(), which reads the manifest as
    // well.
    ThemeEntryPtr entry = ThemeEntry::forFile(file);
    const QImage thumbnail = ThemeFileWriter::readThumbnail(*entry, file);
    // The height is 75 and the width follows the page: 816 * 75 / 1056 is 57.95, rounded to 58.
    EXPECT_EQ(thumbnail.size(), QSize(58, 75));
    EXPECT_EQ(entry->getDimension(), QSize(816, 1056));

    const PageBackgroundPtr background = writer.loadTheme(file);
    ASSERT_TRUE(background);
    ASSERT_TRUE(background->getElement());
    // With the other rectangle left out a single element remains, and it is not wrapped in a
    // compound.
    EXPECT_FALSE(std::dynamic_pointer_cast<XCompound>(background->getElement()) != nullptr);
    const QRectF bounds = background->getElement()->getBounds2D();
    EXPECT_NEAR(bounds.left(), 40, 1);
    // Were the rectangle at 2000 included, the bounds would run from 40 to 2050 and be about 2010
    // wide.
    EXPECT_NEAR(bounds.width(), 200, 2) << "the rectangle off the page is not in the theme";
    EXPECT_EQ(writer.loadTheme(file), background) << "a second read answers the cached background";
    // This entry was made separately from the load, so the cache goes by the file and not by the
    // entry object.
    EXPECT_EQ(writer.getBackground(*entry), background);
}

TEST_F(ThemeFileTest, DocumentEntryNameFollowsTheFileName)
{
    const QString file = path(QStringLiteral("Waves"));
    ASSERT_TRUE(writer.writeThemeFile(QString(), file, *wavesPage()));
    // Without an extension there is nothing to shorten: the entry is called "Waves", where
    // "Waves.theme.zdqa" above gave "Waves.theme.zdq". Loading must cope with both.
    EXPECT_EQ(entryNames(file).value(0), QStringLiteral("Waves"));
    EXPECT_TRUE(writer.loadTheme(file));
}

TEST_F(ThemeFileTest, RewritingAFileDropsItsCachedBackground)
{
    const QString file = path(QStringLiteral("Waves.zdqa"));
    ASSERT_TRUE(writer.writeThemeFile(QString(), file, *wavesPage()));
    const PageBackgroundPtr first = writer.loadTheme(file);
    ASSERT_TRUE(first);
    auto other = std::make_shared<SlideModel>(QSize(400, 300));
    other->addElement(rectangle(1, 2, 30, 40));
    ASSERT_TRUE(writer.writeThemeFile(QString(), file, *other));
    const PageBackgroundPtr second = writer.loadTheme(file);
    ASSERT_TRUE(second);
    // The first background is still held here, so the new one cannot sit at its address and the
    // comparison means something.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getDimension(), QSize(400, 300));
}

TEST_F(ThemeFileTest, FailedWriteAnswersFalseAndLibraryCopyIsMade)
{
    // A folder that does not exist cannot take the file, whoever runs the test.
    const QString unreachable = path(QStringLiteral("missing/a.zdqa"));
    EXPECT_FALSE(writer.writeThemeFile(QString(), unreachable, *wavesPage()));
    EXPECT_FALSE(QFileInfo::exists(unreachable));

    const QString copy = path(QStringLiteral("copy.zdqa"));
    // A non-empty first argument asks for a second archive at that path. Both list the same
    // entries although the files are named differently, so the copy's document entry is not
    // renamed.
    ASSERT_TRUE(writer.writeThemeFile(copy, path(QStringLiteral("b.zdqa")), *wavesPage()));
    EXPECT_EQ(entryNames(copy), entryNames(path(QStringLiteral("b.zdqa"))));
}

TEST_F(ThemeFileTest, BrokenOrMissingFilesGiveNothing)
{
    const QString garbage = path(QStringLiteral("garbage.zdqa"));
    QFile out(garbage);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Starts with the signature of a zip entry, so a look at the first bytes alone would not
    // reject it.
    out.write("PK\x03\x04 not really a zip");
    out.close();
    const QString noThumb = path(QStringLiteral("nothumb.zdqa"));
    // A proper archive with a readable manifest, but with no thumbnail and a document that does
    // not parse.
    writeZip(noThumb, {{QStringLiteral("manifest.xml"), QByteArray("<firstPage-dimension>10 20</firstPage-dimension>")},
                       {QStringLiteral("nothumb.zdq"), QByteArray("<broken")}});
    const struct
    {
        // The cases are a false zip, an archive without usable content, a path with no file and a
        // folder.
        QString file;
    } cases[] = {{garbage}, {noThumb}, {path(QStringLiteral("missing.zdqa"))}, {dir.path()}};
    for (const auto &c : cases) {
        ThemeEntryPtr entry = ThemeEntry::forFile(c.file);
        EXPECT_FALSE(writer.loadTheme(c.file)) << c.file.toStdString();
        EXPECT_TRUE(writer.getThumbnail(*entry).isNull()) << c.file.toStdString();
    }
    // A new entry, so the size can only come from the call below, whose null image is ignored.
    ThemeEntryPtr entry = ThemeEntry::forFile(noThumb);
    ThemeFileWriter::readThumbnail(*entry, noThumb);
    EXPECT_EQ(entry->getDimension(), QSize(10, 20)) << "the manifest is read without a thumbnail";
}

TEST(ThemeManifest, DimensionPattern)
{
    // Any white space may separate or surround the numbers, and fractions are rounded: 99.5 gives
    // 100 and 200.4 gives 200. A single number, text or another tag gives the default QSize, which
    // is invalid.
    const struct
    {
        const char *text;
        QSize expected;
    } cases[] = {
        {"<a/>\n<firstPage-dimension>816.0 1056.0</firstPage-dimension>\n", QSize(816, 1056)},
        {"<firstPage-dimension>\r\n 99.5\t200.4 \n</firstPage-dimension>", QSize(100, 200)},
        {"<firstPage-dimension>816</firstPage-dimension>", QSize()},
        {"<firstPage-dimension>a b</firstPage-dimension>", QSize()},
        {"<dimension>1 2</dimension>", QSize()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ThemeFileWriter::parseManifestDimension(c.text), c.expected) << c.text;
}

TEST(ThemeRendering, ThumbnailOfABackgroundHasThePageProportions)
{
    auto page = std::make_shared<SlideModel>(QSize(816, 1056));
    page->setBackgroundColor(QColor(0, 0, 255));
    // Covers the left half of the page. In a thumbnail 58 pixels wide the edge falls at 29, so x =
    // 5 lies on the rectangle and x = 50 on the page colour.
    page->addElement(rectangle(0, 0, 408, 1056));
    PageBackground background(*page->clone());
    const QImage image = ThemeFileWriter::renderThumbnail(background);
    EXPECT_EQ(image.size(), QSize(58, 75));
    EXPECT_EQ(image.pixelColor(50, 40), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(5, 40), QColor(200, 40, 10));
}

TEST(ThemeTableTest, NamesAreMadeUniqueAndKeysStaySeparate)
{
    ThemeTable table;
    QTemporaryDir dir;
    // Neither file exists; entries are made and looked up by path alone.
    const QString a = dir.path() + QStringLiteral("/Ocean.zdqa");
    const QString b = dir.path() + QStringLiteral("/x/Ocean.zdqa");
    EXPECT_EQ(table.add(QStringLiteral("Ocean"), ThemeEntry::forFile(a)), QStringLiteral("Ocean"));
    EXPECT_EQ(table.add(QStringLiteral("Ocean"), ThemeEntry::forFile(b)), QStringLiteral("Ocean[1]"));
    auto background = std::make_shared<PageBackground>();
    // Names are unique across files and backgrounds together, while the lookups go by path for one
    // kind and by pointer for the other.
    EXPECT_EQ(table.add(QStringLiteral("Ocean"), ThemeEntry::forBackground(background)), QStringLiteral("Ocean[2]"));
    EXPECT_EQ(table.nameOfFile(a), QStringLiteral("Ocean"));
    EXPECT_EQ(table.nameOfFile(b), QStringLiteral("Ocean[1]"));
    EXPECT_EQ(table.nameOfBackground(background.get()), QStringLiteral("Ocean[2]"));
    table.remove(QStringLiteral("Ocean[1]"));
    EXPECT_TRUE(table.nameOfFile(b).isNull());
    // Removing a name frees its suffix: the lowest free one, [1], is used again although [2] is
    // still taken.
    EXPECT_EQ(table.add(QStringLiteral("Ocean"), ThemeEntry::forFile(b)), QStringLiteral("Ocean[1]"));
}

} // namespace
