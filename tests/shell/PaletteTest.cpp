/*
 * Follows a click on a palette button to a drawing action on the canvas. The frame is the
 * palette's listener, and the action registered under the button's key ends up as the active tool,
 * wrapped in a DrawActionTool. The action must be registered and a window added before the click,
 * since the tool starts on the working window's canvas.
 */
#include "ShellTestSupport.h"

#include "action/ActionRegistry.h"
#include "action/DrawAction.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CanvasPanel.h"
#include "gui/DrawActionTool.h"
#include "gui/XCollectionPanel.h"

#include <QAbstractButton>

namespace {

// Counts the calls and then passes them on to DrawAction, so the base class still does its own
// work.
class CountingAction : public DrawAction
{
public:
    QString getActionName() const override { return QStringLiteral("RectangleTool"); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override { return QStringLiteral("Rectangle"); }
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override
    {
        ++activations;
        DrawAction::activate(canvas, undoManager);
    }
    void deactivate() override
    {
        ++deactivations;
        DrawAction::deactivate();
    }

    int activations = 0;
    int deactivations = 0;
};

} // namespace

using PaletteTest = ShellTest;

TEST_F(PaletteTest, APaletteButtonActivatesTheRegistryToolOnTheWorkingCanvas)
{
    ::Test &main = makeFrame();
    XCollectionPanel *palette = main.getToolPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(main.getPaletteColumn()->isAncestorOf(palette));
    EXPECT_EQ(palette->getListener(), &main);
    EXPECT_EQ(ToolEditorRegistry::getToolOptionBar(), main.getIndicatorPanel());

    auto action = std::make_shared<CountingAction>();
    ActionRegistry::registerTool(action, QStringLiteral("RectangleTool"));
    CanvasInternalFrame *window = addWindow();
    palette->getButton(QStringLiteral("RectangleTool"))->click();

    auto *active = dynamic_cast<DrawActionTool *>(main.getActiveTool().get());
    // The cast gives nullptr both for no tool and for a tool of another type, so this check covers
    // the two cases.
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->getAction(), action);
    EXPECT_EQ(action->activations, 2);
    EXPECT_TRUE(window->getCanvas()->hasCanvasMouseListener(action.get()));
    EXPECT_TRUE(window->getCanvas()->hasCanvasMouseMotionListener(action.get()));

    // A key without a tool leaves none active.
    main.actionPerformed(QStringLiteral("NoSuchTool"), nullptr);
    EXPECT_EQ(main.getActiveTool(), nullptr);
    EXPECT_EQ(action->deactivations, 1);
    EXPECT_FALSE(window->getCanvas()->hasCanvasMouseListener(action.get()));

    // Undocked, the palette sits in the tool dialog's "tools" tab and comes back.
    main.undockTools();
    EXPECT_TRUE(main.getToolDialog()->isAncestorOf(palette));
    main.dockTools();
    // Pending deferred deletions run first, so the palette is checked in the state that remains
    // after docking.
    flushDeletes();
    EXPECT_TRUE(main.getPaletteColumn()->isAncestorOf(palette));
}
