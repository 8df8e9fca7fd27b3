/*
 * Checks that a save which can't finish leaves the previous file untouched and reports the
 * failure, and that writing can run beside painting. Saving has two steps: a prepare call turns
 * the model into a PreparedSave, and DocumentArchiveIO::write() puts that on disk. FileSizeLimit
 * makes the second step fail on demand by lowering a limit of the whole process, so it lives only
 * around the write.
 */
#include "ArchiveTestSupport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "page/SlideModel.h"
#include "export/SvgWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <thread>

using namespace archivetest;

namespace {

// Files written by this process may not grow beyond the limit while the
// object lives: a write past it fails (as on a full disk).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write call returns an error instead, so this comes before the limit is
        // lowered.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Lowers only the soft limit. The hard limit stays as it was, so the destructor can raise
        // the soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order, so the signal is still ignored for as long as the low limit
        // holds.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the limit and the handler a second time, possibly while another object
    // still relies on them.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

TEST(SaveFailureTest, FailedSavesKeepThePreviousFile)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("media"));
    // Incompressible media make the new files far larger than the limit.
    QImage noise(300, 300, QImage::Format_ARGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgba((x * 7919 + y * 104729) % 251, (x * y) % 253, (x + 3 * y) % 241, 255));
    const QString picture = dir.filePath(QStringLiteral("media/noise.png"));
    ASSERT_TRUE(noise.save(picture, "PNG"));
    ASSERT_GT(QFileInfo(picture).size(), 30000);

    for (bool archive : {false, true}) {
        SCOPED_TRACE(archive ? "archive" : "document");
        SinkScope sink;
        const QString file = dir.filePath(archive ? QStringLiteral("keep.zdqa") : QStringLiteral("keep.zdq"));
        const QByteArray previous("the previous document");
        writeFile(file, previous);
        const PresentationModelPtr deck = presentationWithRectangle();
        addImage(*deck, picture);
        // The extra elements make the document text itself exceed 20000 bytes, so the plain
        // document also passes the limit of 8000.
        for (int i = 0; i < 200; ++i)
            deck->getPages()[0]->addElement(presentationWithRectangle()->getPages()[0]->getElements()[0]);
        DocumentArchiveIO::setDocumentFolder(dir.path());
        PreparedSave save = archive ? DocumentArchiveIO::prepareArchive(*deck, QString(), file, QStringLiteral("Saved."))
                                    : DocumentArchiveIO::prepareDocument(*deck, file, QStringLiteral("Saved."));
        ASSERT_TRUE(save.isValid()) << save.error.toStdString();
        ASSERT_GT(save.document.size(), 20000);
        {
            // The save was prepared before this point, so the failure falls in write(). The block
            // ends the limit before the checks and the next round.
            const FileSizeLimit limit(8000);
            EXPECT_FALSE(DocumentArchiveIO::write(save));
        }
        EXPECT_EQ(readFile(file), previous);
        EXPECT_EQ(sink.messages().constLast(), QStringLiteral("Failed to save file."));
        EXPECT_FALSE(sink.messages().contains(QStringLiteral("Saved.")));
        // No leftovers beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << QDir(dir.path()).entryList().join(u' ').toStdString();
        // The next round uses another file name and again expects a single file here. The picture
        // doesn't count, as it lies in the media subfolder.
        QFile::remove(file);
    }
}

TEST(SaveFailureTest, MissingFolderFailsWithTheMessage)
{
    SinkScope sink;
    QTemporaryDir dir;
    const PresentationModelPtr deck = presentationWithRectangle();
    // Both calls must return false and add one message each, with no "Saved." among them.
    EXPECT_FALSE(DocumentArchiveIO::saveArchive(*deck, QString(), dir.filePath(QStringLiteral("no/such.zdqa")),
                                                QStringLiteral("Saved.")));
    EXPECT_FALSE(DocumentArchiveIO::saveDocument(*deck, dir.filePath(QStringLiteral("no/such.zdq")),
                                                 QStringLiteral("Saved.")));
    EXPECT_EQ(sink.messages(),
              (QStringList{QStringLiteral("Failed to save file."), QStringLiteral("Failed to save file.")}));
}

TEST(SaveFailureTest, WriteOnAWorkerWhileThePageIsPainted)
{
    SinkScope sink;
    QTemporaryDir dir;
    writePng(dir.filePath(QStringLiteral("pic.png")), Qt::red);
    const PresentationModelPtr deck = presentationWithRectangle();
    addImage(*deck, dir.filePath(QStringLiteral("pic.png")));
    const QString file = dir.filePath(QStringLiteral("busy.zdqa"));
    // Prepared on this thread before the worker starts; the worker is then handed only the
    // PreparedSave, while this thread goes on reading the deck to paint it.
    const PreparedSave save = DocumentArchiveIO::prepareArchive(*deck, QString(), file, QStringLiteral("Saved."));
    bool written = false;
    std::thread worker([&] { written = DocumentArchiveIO::write(save); });
    for (int i = 0; i < 20; ++i)
        SvgWriter::renderPageImage(*deck->getPages()[0], 0.5f, 0.5f, SvgWriter::TYPE_INT_ARGB, false);
    // The join must come before the checks: it makes the plain bool and the messages from the
    // worker visible here, and destroying a thread that is still joinable would terminate the
    // program.
    worker.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(sink.messages(), QStringList{QStringLiteral("Saved.")});
    EXPECT_EQ(zipEntries(file).size(), 4);
}
