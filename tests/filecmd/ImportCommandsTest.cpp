// The main window's import commands: a folder of graphic files into a new
// window, a bitmap as a slide of the project shown or of a window of its
// own; failures told and nothing changed.
#include "FileCommandTestSupport.h"

#include "gui/CanvasInternalFrame.h"
#include "gui/ThumbnailDisplayer.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "xcomponent/XImage.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QSet>
#include <QToolButton>

namespace {

// Builds a document of small pages, each with one rectangle. The identifiers start at r0 in every
// document, so two such files in one folder clash unless the import renames.
QByteArray zdqOfPages(int count)
{
    QString text = QStringLiteral("<zdq xmlns=\"urn:stellarc:zdq\">");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("<page dimension=\"400 300\"><xrect id=\"r%1\" width=\"10\" height=\"10\"/></page>").arg(i);
    return (text + QStringLiteral("</zdq>")).toUtf8();
}

class ImportCommandsTest : public MainFrameCommandTest
{
protected:
    void writeBytes(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The format is given apart from the file name, so a test can write content that does not
    // match the suffix.
    void writeImage(const QString &relative, QSize size, const char *format = "PNG") const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkMagenta);
        ASSERT_TRUE(image.save(path(relative), format));
    }
    QStringList pageNames(const PresentationModelPtr &presentation) const
    {
        QStringList names;
        for (const SlideModelPtr &page : presentation->getPages())
            names << page->getId();
        return names;
    }
    // Every message, each of which was told on the GUI thread.
    QStringList messages() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Record &record : m_log->records) {
            // GUI objects may be used only on the GUI thread, and the folder import reads on a
            // worker. A message shown from there would be caught here.
            EXPECT_EQ(record.thread, qApp->thread()) << record.text.toStdString();
            texts << record.text;
        }
        return texts;
    }
};

TEST_F(ImportCommandsTest, AFolderOfFilesBecomesOneNewWindowInNameOrder)
{
    makeFolder(QStringLiteral("slides"));
    writeImage(QStringLiteral("slides/a.png"), {64, 48});
    // Ten digits are no PNG image. The file passes the name filter, fails to be read, and must
    // cost only its own page.
    writeBytes(QStringLiteral("slides/broken.png"), "0123456789");
    writeImage(QStringLiteral("slides/c.JPG"), {20, 10}, "JPEG");
    writeBytes(QStringLiteral("slides/deck.zdq"), zdqOfPages(3));
    writeBytes(QStringLiteral("slides/notes.txt"), "notes");
    // The same identifiers once more: the import makes them unique.
    writeBytes(QStringLiteral("slides/more.zdq"), zdqOfPages(1));

    QAction *item = m_frame->getImportFolderItem();
    ASSERT_TRUE(item->isEnabled());
    answerFiles({{true, path("slides"), -1}});
    item->trigger();

    ASSERT_EQ(m_frame->getCanvasList().size(), 1);
    const PresentationModelPtr presentation = m_frame->getCanvasList().first()->getPresentation();
    // The first page of a file takes the file's name, and further pages add _1, _2 and so on. That
    // makes 1 + 1 + 3 + 1 = 6 pages; broken.png and notes.txt give none.
    EXPECT_EQ(pageNames(presentation), (QStringList{"a.png", "c.JPG", "deck.zdq", "deck.zdq_1", "deck.zdq_2", "more.zdq"}));
    const SlideModelPtr first = presentation->getPages().first();
    // The page takes the size of its image.
    EXPECT_EQ(first->getDimension(), QSize(64, 48));
    ASSERT_EQ(first->getElements().size(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<XImage>(first->getElements().first()));
    // The set drops duplicates while the counter does not, so the two agree only if no identifier
    // repeats. Unrenamed, r0 of deck.zdq and r0 of more.zdq would leave the set one short.
    QSet<QString> ids;
    int elements = 0;
    for (const SlideModelPtr &page : presentation->getPages()) {
        for (const XComponentPtr &element : page->getElements()) {
            ids.insert(element->getId());
            ++elements;
        }
    }
    EXPECT_EQ(ids.size(), elements);
    EXPECT_EQ(ThumbnailDisplayer::getInstance()->getPresentation(), presentation);
    // The reading ran on a worker; the window and its element caches are the
    // GUI thread's.
    EXPECT_EQ(m_frame->getCanvasList().first()->thread(), qApp->thread());

    ASSERT_EQ(m_log->fileRecords.size(), 1);
    EXPECT_EQ(m_log->fileRecords.first().title, QStringLiteral("Open folder"));
    EXPECT_EQ(m_log->fileRecords.first().owner.data(), m_frame.data());
    // Joined into one text, so the checks hold however the warnings are spread over messages.
    const QString warnings = messages().join(QLatin1Char('\n'));
    EXPECT_TRUE(warnings.contains(QStringLiteral("Warnings for file: broken.png\n"))) << warnings.toStdString();
    EXPECT_FALSE(warnings.contains(QStringLiteral("Warnings for file: a.png")));
}

TEST_F(ImportCommandsTest, AFolderWithoutGraphicsIsToldAndTheChooserRemembersItsFolder)
{
    makeFolder(QStringLiteral("text"));
    makeFolder(QStringLiteral("elsewhere"));
    writeBytes(QStringLiteral("text/notes.txt"), "notes");
    answerFiles({{true, path("text"), -1}});
    m_frame->getProjectButtons().value(2)->click();
    EXPECT_TRUE(m_frame->getCanvasList().isEmpty());
    EXPECT_EQ(messages(), (QStringList{"No graphic file of recognizable formats found in the folder."}));

    // The user goes elsewhere and cancels; the next chooser starts there.
    m_log->onFileDialog = [this](QFileDialog &dialog) {
        if (m_log->fileRecords.size() == 2)
            dialog.setDirectory(path(QStringLiteral("elsewhere")));
    };
    answerFiles({{false, QString(), -1}});
    m_frame->importFolder();
    m_frame->importFolder();
    ASSERT_EQ(m_log->fileRecords.size(), 3);
    // The folder is kept although the chooser was cancelled in it.
    EXPECT_EQ(m_log->fileRecords[2].directory, path(QStringLiteral("elsewhere")));
    EXPECT_EQ(m_frame->getLastTimeImportFolder(), path(QStringLiteral("elsewhere")));
    EXPECT_TRUE(m_frame->getCanvasList().isEmpty());
}

TEST_F(ImportCommandsTest, ABitmapOpensAWindowOrJoinsTheProjectShown)
{
    writeImage(QStringLiteral("pic.png"), {64, 48});
    // PNG data under a .gif name: the import further down must still succeed, so it cannot depend
    // on the suffix matching the content.
    writeImage(QStringLiteral("second.gif"), {30, 40}, "PNG");
    writeBytes(QStringLiteral("broken.png"), "0123456789");

    ASSERT_TRUE(m_frame->getImportBitmapItem()->isEnabled());
    answerFiles({{true, path("pic.png"), -1}});
    m_frame->getImportBitmapItem()->trigger();
    ASSERT_EQ(m_frame->getCanvasList().size(), 1);
    CanvasInternalFrame *window = m_frame->getCanvasList().first();
    EXPECT_EQ(window->getTitle(), QStringLiteral("pic.png"));
    const PresentationModelPtr presentation = window->getPresentation();
    ASSERT_EQ(presentation->getPageCount(), 1);
    EXPECT_EQ(presentation->getPages().first()->getDimension(), QSize(64, 48));
    EXPECT_EQ(presentation->getPages().first()->getElements().size(), 1);
    // The new project is tied to the image's own path, and the window title is its file name.
    EXPECT_EQ(presentation->getFile(), path(QStringLiteral("pic.png")));

    // With the project shown, the page joins it and is selected.
    answerFiles({{true, path("second.gif"), -1}});
    // The button runs the same import as the menu item. Now that a project is shown, the window
    // count stays at 1 and the page count goes from 1 to 2.
    m_frame->getProjectButtons().value(3)->click();
    EXPECT_EQ(m_frame->getCanvasList().size(), 1);
    ASSERT_EQ(presentation->getPageCount(), 2);
    const SlideModelPtr added = presentation->getPages().last();
    EXPECT_EQ(added->getId(), QStringLiteral("second.gif"));
    ThumbnailDisplayer *strip = ThumbnailDisplayer::getInstance();
    EXPECT_EQ(strip->getThumbs().size(), 2);
    EXPECT_EQ(strip->getSelectedPage(), added);

    // A file that cannot be read is told; nothing changes.
    answerFiles({{true, path("broken.png"), -1}});
    m_frame->importBitmap();
    EXPECT_EQ(presentation->getPageCount(), 2);
    EXPECT_EQ(m_frame->getCanvasList().size(), 1);
    // Fatal, because last() below must not be called on an empty list.
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().startsWith(QStringLiteral("Failed to create canvas from file. ")))
        << messages().last().toStdString();
    // The fixed opening is 35 characters long, so a length above 40 means that a reason follows
    // it.
    EXPECT_GT(messages().last().size(), 40);

    // A cancelled chooser does nothing.
    const qsizetype told = m_log->records.size();
    answerFiles({{false, QString(), -1}});
    m_frame->importBitmap();
    EXPECT_EQ(m_log->records.size(), told);
    EXPECT_EQ(presentation->getPageCount(), 2);
}

} // namespace
