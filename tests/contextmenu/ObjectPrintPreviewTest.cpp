// "Print Preview Object" and "Print Preview Area" open the editor's print
// preview on the prepared objects.
#include "MenuFixture.h"

#include "gui/BookPreviewHost.h"
#include "gui/CanvasEditor.h"
#include "gui/EditorPrintPreview.h"
#include "gui/PrintPreviewHost.h"
#include "gui/PrintPreviewPanel.h"
#include "gui/PrintRenderingPanel.h"
#include "page/PrintService.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Installs the editor's preview in the menus for the length of one test. The menu itself has no
// preview entry, so the tests add an action with that command.
class ObjectPrintPreviewTest : public MenuTest
{
protected:
    ObjectPrintPreviewTest() { EditorPrintPreview::installInMenus(); }
    ~ObjectPrintPreviewTest() override
    {
        // The working frame and the two hosts are held globally and would outlast the test.
        // Clearing them keeps later tests from reaching this fixture's window.
        CanvasEditor::getInstance()->setWorkingCanvasFrame(nullptr);
        PrintPreviewHost::install(nullptr);
        BookPreviewHost::install(nullptr);
    }

    // What the modal dialog that triggering the entry opens showed: its
    // title, the book's size and the red pixels of its sheet. The dialog
    // is closed again at once.
    struct Shown {
        bool opened = false;
        QString title;
        qsizetype pages = 0;
        PageFormat format;
        // Counts only pixels exactly equal to Qt::red, so blended edge pixels are left out. A 40 x
        // 30 object at 600 / 828 covers about 29 x 22 pixels, some 630, which leaves a wide margin
        // above the 400 the test asks for.
        int redPixels = 0;
    };
    Shown triggerPreview(const XComponentPtr &object)
    {
        QAction preview(OrderPopupMenu::PREVIEW_OBJECT);
        menuFor(object).addAction(&preview);
        Shown shown;
        // trigger() does not return while a modal dialog is open, so the inspection is queued
        // beforehand and runs inside the dialog's own event loop. Closing the dialog there is what
        // lets trigger() return.
        QTimer::singleShot(0, [&shown] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            shown.opened = true;
            shown.title = modal->windowTitle();
            if (auto *panel = modal->findChild<PrintPreviewPanel *>()) {
                shown.pages = panel->getBook().size();
                if (shown.pages > 0)
                    shown.format = panel->getBook().at(0).format;
                const QImage sheet = panel->getRenderingPanel()->grab().toImage();
                for (int y = 0; y < sheet.height(); ++y) {
                    for (int x = 0; x < sheet.width(); ++x)
                        shown.redPixels += sheet.pixelColor(x, y) == QColor(Qt::red);
                }
            }
            modal->close();
        });
        preview.trigger();
        // If no dialog opened, the timer is still pending. It has to run here, while shown exists,
        // because the lambda holds a reference to that local variable.
        QCoreApplication::processEvents();
        menu->removeAction(&preview);
        return shown;
    }
};

} // namespace

TEST_F(ObjectPrintPreviewTest, TheObjectIsPreviewedAloneOnTheDefaultPage)
{
    CanvasEditor::getInstance()->setWorkingCanvasFrame(frame);
    const Shown shown = triggerPreview(addRect(120, 80, 40, 30));
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.title, QStringLiteral("Print Preview"));
    EXPECT_EQ(shown.pages, 1);
    EXPECT_EQ(shown.format, PrintService::current()->defaultPage());
    // 40 x 30 points at the sheet's scale of 600 / 828 (at least the
    // inner part of them).
    EXPECT_GT(shown.redPixels, 400);
    EXPECT_TRUE(undo().getUndoList().isEmpty());
}

TEST_F(ObjectPrintPreviewTest, WithoutAWorkingWindowNothingOpens)
{
    // The preview host is installed in this test as well, so it is the missing working frame alone
    // that keeps the dialog from opening.
    CanvasEditor::getInstance()->setWorkingCanvasFrame(nullptr);
    EXPECT_FALSE(triggerPreview(addRect(120, 80, 40, 30)).opened);
}

TEST_F(ObjectPrintPreviewTest, TheSelectionsBookIsShownByTheEditor)
{
    CanvasEditor::getInstance()->setWorkingCanvasFrame(frame);
    const PrintBook book = EditorPrintPreview::objectBook(redRect(0, 0, 40, 30), QRect(0, 0, 40, 30));
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->findChild<PrintPreviewPanel *>() != nullptr;
            modal->close();
        }
    });
    // The book goes straight to the host, without the menu. The call blocks until the timer closes
    // the dialog, so opened is already set when it returns.
    BookPreviewHost::get().showPreview(canvas->window(), book);
    EXPECT_TRUE(opened);
}
