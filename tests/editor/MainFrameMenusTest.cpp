// The editor's entries in the main window's menus and command panel.
#include "EditorTestSupport.h"

#include "gui/ColoredMenuSeparator.h"
#include "gui/Test.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QMenu>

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

} // namespace
