// Reading graphic files as pages for the import commands, and the folder
// import's worker half: pages in order, named after their files, the
// warnings of each file, the progress reports.
#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/MyProgressListener.h"
#include "fileIO/PageFileImport.h"
#include "util/StellarcException.h"
#include "util/WarningCollector.h"
#include "xcomponent/XImage.h"
#include "ZipTestFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

namespace {

// Builds the bytes of a document with count pages whose ids run from p0 upwards. Those ids never
// match a file name, so a page called deck.zdq after an import must have been renamed by the
// reader.
QByteArray zdqOfPages(int count, const QString &idPrefix)
{
    QString text = QStringLiteral("<zdq xmlns=\"urn:stellarc:zdq\">");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("<page id=\"p%1\" dimension=\"400 300\"><xrect id=\"%2%1\" width=\"10\" height=\"10\"/></page>")
                    .arg(i)
                    .arg(idPrefix);
    return (text + QStringLiteral("</zdq>")).toUtf8();
}

class RecordingProgress : public MyProgressListener
{
public:
    void progressChanged(const ProgressMessage &message, int percent) override
    {
        // Reports may come from another thread than the test's, and QList does not allow
        // concurrent appends. The tests read reports without the lock, after the import call has
        // returned.
        const std::lock_guard lock(m_mutex);
        reports.append({message.content(), percent});
    }
    QList<QPair<QString, int>> reports;

private:
    std::mutex m_mutex;
};

class PageFileImportTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(m_work.isValid()); }

    QString path(const QString &name) const { return m_work.filePath(name); }
    // The assertion leaves only this helper, not the calling test, and needs the void return type.
    // The file is closed when the QFile goes out of scope, so the bytes are on disk before the
    // next step reads them.
    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The format is passed explicitly, so the content does not hang on how Qt reads the suffix:
    // c.JPG gets JPEG data.
    void writeImage(const QString &name, QSize size, const char *format) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path(name), format));
    }

    // GoogleTest builds a new fixture for each test, so equal names such as a.png in two tests
    // never meet; the folder goes with the fixture.
    QTemporaryDir m_work;
};

// The first page takes the bare file name and later ones add _1, _2 and so on. A file of an
// unsupported kind gives an empty list, not an exception.
TEST_F(PageFileImportTest, EachKindOfFileGivesItsPagesNamedAfterTheFile)
{
    writeImage(QStringLiteral("a.png"), {64, 48}, "PNG");
    writeImage(QStringLiteral("c.JPG"), {30, 20}, "JPEG");
    writeBytes(QStringLiteral("deck.zdq"), zdqOfPages(3, QStringLiteral("r")));
    writeBytes(QStringLiteral("pic.svg"),
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50\" height=\"40\"><rect width=\"5\" height=\"5\"/></svg>");
    // The entry inside is called pack.zdq, but the expected page names come from the archive:
    // pack.zdqa and pack.zdqa_1.
    writeZip(path(QStringLiteral("pack.zdqa")), {{QStringLiteral("pack.zdq"), zdqOfPages(2, QStringLiteral("s"))}});
    writeBytes(QStringLiteral("notes.txt"), "just text");

    struct Case
    {
        QString file;
        QStringList names;
    };
    const QList<Case> cases = {
        {QStringLiteral("a.png"), {QStringLiteral("a.png")}},
        {QStringLiteral("c.JPG"), {QStringLiteral("c.JPG")}},
        {QStringLiteral("deck.zdq"), {QStringLiteral("deck.zdq"), QStringLiteral("deck.zdq_1"), QStringLiteral("deck.zdq_2")}},
        {QStringLiteral("pic.svg"), {QStringLiteral("pic.svg")}},
        {QStringLiteral("pack.zdqa"), {QStringLiteral("pack.zdqa"), QStringLiteral("pack.zdqa_1")}},
        {QStringLiteral("notes.txt"), {}},
    };
    // The folder is global state of DocumentArchiveIO, so it is taken before the loop, which reads
    // an archive too, and compared afterwards.
    const QString folderBefore = DocumentArchiveIO::getDocumentFolder();
    for (const Case &c : cases) {
        WarningCollector warnings;
        const SlideModelList pages = PageFileImport::readPagesFromFile(path(c.file), warnings);
        QStringList names;
        for (const SlideModelPtr &page : pages)
            names << page->getId();
        EXPECT_EQ(names, c.names) << c.file.toStdString();
    }
    // Reading changed no shared state.
    EXPECT_EQ(DocumentArchiveIO::getDocumentFolder(), folderBefore);

    WarningCollector warnings;
    const SlideModelList image = PageFileImport::readPagesFromFile(path(QStringLiteral("a.png")), warnings);
    ASSERT_EQ(image.size(), 1);
    EXPECT_EQ(image.first()->getDimension(), QSize(64, 48));
    ASSERT_EQ(image.first()->getElements().size(), 1);
    // The cast gives null for another element type, so it is asserted before the pixel size is
    // read.
    const auto element = std::dynamic_pointer_cast<XImage>(image.first()->getElements().first());
    ASSERT_TRUE(element);
    EXPECT_EQ(element->getPixelSize(), QSize(64, 48));
}

TEST_F(PageFileImportTest, AFileThatCannotBeReadThrowsItsReason)
{
    // Four ways to fail: ten digits with no PNG signature, an SVG that ends inside a tag, a
    // document of zero bytes, and missing.gif, which is never written.
    writeBytes(QStringLiteral("broken.png"), "0123456789");
    writeBytes(QStringLiteral("broken.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
    writeBytes(QStringLiteral("empty.zdq"), "");
    for (const QString &name : {QStringLiteral("broken.png"), QStringLiteral("broken.svg"), QStringLiteral("empty.zdq"),
                                QStringLiteral("missing.gif")}) {
        WarningCollector warnings;
        try {
            PageFileImport::readPagesFromFile(path(name), warnings);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // names are still tried.
            ADD_FAILURE() << name.toStdString() << " read";
        } catch (const StellarcException &error) {
            EXPECT_FALSE(error.message().isEmpty()) << name.toStdString();
        }
    }
}

TEST_F(PageFileImportTest, AFolderImportCollectsPagesWarningsAndProgress)
{
    writeImage(QStringLiteral("a.png"), {64, 48}, "PNG");
    writeBytes(QStringLiteral("broken.png"), "0123456789");
    writeBytes(QStringLiteral("deck.zdq"), zdqOfPages(3, QStringLiteral("r")));
    // The unreadable file stands between two good ones, so the pages of deck.zdq show that the
    // import went on after the failure.
    const QStringList files = {path(QStringLiteral("a.png")), path(QStringLiteral("broken.png")),
                               path(QStringLiteral("deck.zdq"))};
    RecordingProgress progress;
    const PageFileImport::FolderPages imported = PageFileImport::importFolderFiles(progress, files);

    QStringList names;
    for (const SlideModelPtr &page : imported.pages)
        names << page->getId();
    EXPECT_EQ(names, (QStringList{"a.png", "deck.zdq", "deck.zdq_1", "deck.zdq_2"}));
    // The text must start with the heading of broken.png, which also shows that a.png, read before
    // it, added nothing.
    EXPECT_TRUE(imported.warnings.startsWith(
        QStringLiteral("\n*******************************\nWarnings for file: broken.png\n")))
        << imported.warnings.toStdString();
    EXPECT_GT(imported.warnings.size(), 60);
    EXPECT_FALSE(imported.warnings.contains(QStringLiteral("a.png")));

    ASSERT_FALSE(progress.reports.isEmpty());
    EXPECT_EQ(progress.reports.first(), qMakePair(QStringLiteral("Reading file: a.png"), 0));
    EXPECT_EQ(progress.reports.last(), qMakePair(QStringLiteral("Rendering......"), 98));
    QStringList texts;
    // A file may send several reports with the same text, so only the first appearance of each is
    // kept; the order of the files can then be compared without fixing the number of reports.
    for (const auto &report : progress.reports) {
        if (!texts.contains(report.first))
            texts << report.first;
        // A report of 99 or more would close the progress dialog early.
        EXPECT_LT(report.second, 99);
    }
    EXPECT_EQ(texts, (QStringList{"Reading file: a.png", "Reading file: broken.png", "Reading file: deck.zdq",
                                  "Rendering......"}));
}

} // namespace
