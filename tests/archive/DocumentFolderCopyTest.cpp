/*
 * Checks how media files reach a document's folder, by a plain save or by a component export, and
 * which names they get there. The tests work on static state in DocumentArchiveIO: a folder is
 * set, files are queued, and the copy step reports through the message sink and empties the queue.
 * Because that state outlives a test, a changed setting has to be put back before the next test
 * runs.
 */
#include "ArchiveTestSupport.h"

#include "fileIO/DocumentArchiveIO.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace archivetest;

// A plain save copies the media into the document's folder without ever
// replacing a file there, and the document names each copy.
TEST(DocumentFolderCopyTest, CopiesKeepOtherFilesAndTheDocumentNamesThem)
{
    SinkScope sink;
    QTemporaryDir dir;
    const QDir root(dir.path());
    root.mkpath(QStringLiteral("doc"));
    root.mkpath(QStringLiteral("elsewhere"));
    // doc/a.png is someone else's, with the same length as ours.
    const QByteArray theirs = writePng(dir.filePath(QStringLiteral("doc/a.png")), Qt::green);
    const QByteArray ours = writePng(dir.filePath(QStringLiteral("elsewhere/a.png")), Qt::red);
    // Equal lengths mean a comparison by size alone would take the green file for the red one,
    // skip the copy and let the document show the wrong picture.
    ASSERT_EQ(theirs.size(), ours.size());
    // doc/same.png holds the very bytes of elsewhere/same.png.
    const QByteArray same = writePng(dir.filePath(QStringLiteral("elsewhere/same.png")), Qt::blue);
    writeFile(dir.filePath(QStringLiteral("doc/same.png")), same);
    // A file already in the folder keeps its name.
    writePng(dir.filePath(QStringLiteral("doc/inside.png")), Qt::yellow);

    const PresentationModelPtr deck = presentationWithRectangle();
    addImage(*deck, dir.filePath(QStringLiteral("elsewhere/a.png")));
    addImage(*deck, dir.filePath(QStringLiteral("elsewhere/same.png")));
    addImage(*deck, dir.filePath(QStringLiteral("doc/inside.png")));
    const QString file = dir.filePath(QStringLiteral("doc/deck.zdq"));
    DocumentArchiveIO::setDocumentFolder(dir.filePath(QStringLiteral("doc")));
    ASSERT_TRUE(DocumentArchiveIO::saveDocument(*deck, file, QStringLiteral("Saved.")));
    EXPECT_EQ(sink.messages(), QStringList{QStringLiteral("Saved.")});

    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("doc/a.png"))), theirs);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("doc/a_2.png"))), ours);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("doc/same_2.png"))));
    const QByteArray document = readFile(file);
    EXPECT_TRUE(document.contains("source-file=\"a_2.png\""));
    EXPECT_TRUE(document.contains("source-file=\"same.png\""));
    EXPECT_TRUE(document.contains("source-file=\"inside.png\""));
    // The five are a.png, a_2.png, same.png, inside.png and deck.zdq, so a stray duplicate or
    // leftover work file would raise the count.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("doc"))).entryList(QDir::Files).size(), 5);
    EXPECT_TRUE(DocumentArchiveIO::getComponentFiles().isEmpty());
}

TEST(DocumentFolderCopyTest, ComponentCopiesAndTheirMessages)
{
    SinkScope sink;
    QTemporaryDir dir;
    const QDir root(dir.path());
    root.mkpath(QStringLiteral("target"));
    root.mkpath(QStringLiteral("d"));
    const QByteArray bytes = writePng(dir.filePath(QStringLiteral("m.png")), Qt::red);
    DocumentArchiveIO::setDocumentFolder(dir.filePath(QStringLiteral("target")));
    // One good file, one missing and one folder are queued. The two failures are reported in queue
    // order by bare file name, and neither stops the good copy or the closing message.
    DocumentArchiveIO::addComponentFile(dir.filePath(QStringLiteral("m.png")));
    DocumentArchiveIO::addComponentFile(dir.filePath(QStringLiteral("gone.png")));
    DocumentArchiveIO::addComponentFile(dir.filePath(QStringLiteral("d")));
    DocumentArchiveIO::copyComponentFiles(QStringLiteral("Exported."));
    EXPECT_EQ(sink.messages(), (QStringList{QStringLiteral("File not found error: gone.png"),
                                            QStringLiteral("Not a valid file error: d"), QStringLiteral("Exported.")}));
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("target/m.png"))), bytes);
    EXPECT_TRUE(DocumentArchiveIO::getComponentFiles().isEmpty());
}

TEST(DocumentFolderCopyTest, StateSettersKeepTheirRanges)
{
    const int kept = DocumentArchiveIO::getJpegQuality();
    EXPECT_EQ(kept, DocumentArchiveIO::DEFAULT_JPEG_QUALITY);
    // Values are clamped to 1 to 100, not rejected: 0 and -3 become 1, 250 becomes 100, and both
    // limits are kept as given.
    const QList<QPair<int, int>> cases = {{0, 1}, {-3, 1}, {1, 1}, {50, 50}, {100, 100}, {250, 100}};
    for (const auto &[given, stored] : cases) {
        DocumentArchiveIO::setJpegQuality(given);
        EXPECT_EQ(DocumentArchiveIO::getJpegQuality(), stored) << given;
    }
    // The quality is shared by the whole process, so leaving 100 here would break the default
    // check above on a repeated run.
    DocumentArchiveIO::setJpegQuality(kept);
    EXPECT_FALSE(DocumentArchiveIO::isReferenceMediaByUrl());
    DocumentArchiveIO::setReferenceMediaByUrl(true);
    EXPECT_TRUE(DocumentArchiveIO::isReferenceMediaByUrl());
    DocumentArchiveIO::setReferenceMediaByUrl(false);
}

TEST(DocumentFolderCopyTest, ComponentNamesAreDistinct)
{
    SinkScope sink;
    // A name depends on the paths added before it. /b/x.png finds x.png taken and becomes x_2.png,
    // while the repeated /a/x.png gets its first name back. Names clash regardless of case, so
    // X.PNG moves on to X_3.PNG but keeps its own spelling. The number goes before the extension,
    // or at the end when there is none.
    const QStringList paths = {QStringLiteral("/a/x.png"), QStringLiteral("/b/x.png"), QStringLiteral("/a/x.png"),
                               QStringLiteral("/c/X.PNG"), QStringLiteral("/d/x_2.png"), QStringLiteral("/e/noext"),
                               QStringLiteral("/f/noext")};
    const QStringList names = {QStringLiteral("x.png"),   QStringLiteral("x_2.png"),   QStringLiteral("x.png"),
                               QStringLiteral("X_3.PNG"), QStringLiteral("x_2_2.png"), QStringLiteral("noext"),
                               QStringLiteral("noext_2")};
    for (qsizetype i = 0; i < paths.size(); ++i)
        EXPECT_EQ(DocumentArchiveIO::addComponentFile(paths[i]), names[i]) << paths[i].toStdString();
    // Seven calls but six distinct paths: the repeated /a/x.png adds no second item. The count
    // also needs the queue to be empty at the start.
    EXPECT_EQ(DocumentArchiveIO::getComponentFiles().size(), 6);
}
