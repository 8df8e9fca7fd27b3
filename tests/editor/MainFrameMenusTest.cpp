// The editor's entries in the main window's menus and command panel.
#include "EditorTestSupport.h"

#include "gui/ColoredMenuSeparator.h"
#include "gui/CanvasPanel.h"
#include "gui/Test.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "page/StateChangeNotifier.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

class MainFrameMenusTest : public EditorTest
{
protected:
    MainFrameMenusTest()
    {
        ::Test::setExitSteps({[] {}, [] {}, [](int) {}});
    }
    ~MainFrameMenusTest() override
    {
        delete main.data();
        flushDeletes();
        ::Test::resetExitSteps();
    }

    QPointer<::Test> main;
};

TEST_F(MainFrameMenusTest, MainMenusHoldTheEditorsEntries)
{
    main = new ::Test(false);
    CanvasEditor &e = editor();

    const QList<QAction *> file = main->getFileMenu()->actions();
    const QList<QAction *> editorFile = e.getFileMenuItems();
    ASSERT_GE(file.size(), editorFile.size() + 2);
    EXPECT_EQ(file.mid(file.size() - editorFile.size() - 2, editorFile.size()), editorFile);
    EXPECT_TRUE(file[file.size() - 2]->isSeparator());
    EXPECT_EQ(file.last(), main->getExitItem());
    EXPECT_EQ(main->getEditMenu()->actions(), e.getEditMenuItems());
    EXPECT_EQ(main->getCanvasMenu()->actions(), e.getToolMenuItems());
    EXPECT_TRUE(main->getCommandPanel()->isAncestorOf(&e));

    // The coloured separator draws a line in each menu it stands in.
    auto *separator = qobject_cast<ColoredMenuSeparator *>(editorFile[4]);
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->lines().size(), 2);
    for (QWidget *line : separator->lines()) {
        EXPECT_EQ(line->palette().color(QPalette::Window), QColor(102, 102, 153));
        EXPECT_EQ(line->maximumHeight(), 1);
    }

    // The main window's menus reach the editor's commands.
    CanvasInternalFrame *window = openWindow();
    e.setWorkingCanvasFrame(window);
    window->getUndoManager()->addEdit(std::make_shared<NamedAtom>(log, QStringLiteral("Rectangle")));
    main->getEditMenu()->actions().first()->trigger();
    EXPECT_EQ(*log, QStringList{"undo Rectangle"});
}

TEST_F(MainFrameMenusTest, EachWindowKeepsItsOwnUnsavedState)
{
    main = new ::Test(false);
    CanvasEditor &e = editor();
    auto window = [](QSize size) {
        return new CanvasInternalFrame(std::make_shared<PresentationModel>(std::make_shared<SlideModel>(size)));
    };
    CanvasInternalFrame *first = window(QSize(400, 300));
    main->addCanvasFrame(first);
    e.setDocumentModified(false);
    StateChangeNotifier &notifier = first->getCanvas()->getNotifier();
    notifier.setChanged();
    notifier.notifyObservers(nullptr);
    ASSERT_FALSE(e.isDocumentSaved());

    CanvasInternalFrame *second = window(QSize(300, 200));
    main->addCanvasFrame(second);
    e.setDocumentModified(false);
    EXPECT_TRUE(e.isDocumentSaved());

    // Back on the first window its changes still count: Save is on and
    // closing it asks.
    main->setWorkingCanvasFrame(first);
    EXPECT_FALSE(e.isDocumentSaved());
    EXPECT_TRUE(e.getSaveButton()->isEnabled());
    prompts->clear();
    EXPECT_EQ(first->requestClose(false), CanvasInternalFrame::CloseResult::CancelExiting);
    EXPECT_EQ(prompts->size(), 1);

    // The saved second window, asked while it is not the one worked on,
    // closes without a question.
    prompts->clear();
    EXPECT_EQ(second->requestClose(false), CanvasInternalFrame::CloseResult::Closed);
    EXPECT_TRUE(prompts->isEmpty());
}

} // namespace
