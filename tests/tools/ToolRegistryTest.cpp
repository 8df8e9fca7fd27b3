/*
 * Checks how a tool key leads to an active tool and its option panel. ActionRegistry finds the
 * tool, gives it the canvas and undo manager and activates it; ToolEditorRegistry then binds the
 * panel registered under the same key and puts it on the ToolOptionBar, and the message line gets
 * the tool's tip. Recording tools and panels log what reaches them. The registries depend on a
 * living ApplicationOwner, while the tracer switch and the published bar and label are shared
 * state that the fixture sets and clears around each test.
 */
#include "ToolTestSupport.h"

#include "action/ActionRegistry.h"
#include "action/DrawingConstraints.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/ToolOptionBar.h"
#include "xundo/UndoManager.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program's registries, a published tool-option bar, a canvas with its
// undo manager, and recording tools registered under their keys.
class ToolRegistryTest : public ::testing::Test
{
protected:
    ToolRegistryTest()
    {
        // The bar and the label are published before a tool is activated, since activation writes
        // to both.
        LayerBrowser::setMessageLabel(&messageLine);
        ToolEditorRegistry::setToolOptionBar(&bar);
        // Counted before the recording tools are added; as these take over existing keys, the
        // number must stay the same afterwards.
        builtInTools = ActionRegistry::toolCount();
        rectangle = addTool(QStringLiteral("RectangleTool"));
        arc = addTool(QStringLiteral("3PArcTool"));
        ToolEditorRegistry::registerEditor(panel, QStringLiteral("RectangleTool"));
        // The tracer switch sits in the shared instance, so it is reset here and in the destructor
        // to keep one test from affecting the next.
        DrawingConstraints::getInstance().setEnabled(false);
    }
    ~ToolRegistryTest() override
    {
        // The destructor body runs before the members are destroyed, so the published pointers are
        // cleared while bar and label still exist.
        ToolEditorRegistry::setToolOptionBar(nullptr);
        LayerBrowser::setMessageLabel(nullptr);
        DrawingConstraints::getInstance().setEnabled(false);
    }

    RecordingTool *addTool(const QString &key)
    {
        // The returned raw pointer does not keep the tool alive; the shared pointer given to the
        // registry does. After registering the same key again, use the new pointer.
        auto tool = std::make_shared<RecordingTool>(key);
        ActionRegistry::registerTool(tool, key);
        return tool.get();
    }

    // Declared first and therefore destroyed last: the registries exist before the constructor
    // body fills them and are still there when the bar goes away.
    ApplicationOwner owner;
    QLabel messageLine;
    ToolOptionBar bar;
    CanvasPanel canvas;
    UndoManager undoManager;
    // Has no parent at first; registerEditor hands it over, and the registry's panels are deleted
    // with the owner, so the fixture does not delete it.
    RecordingPanel *panel = new RecordingPanel;
    RecordingTool *rectangle = nullptr;
    RecordingTool *arc = nullptr;
    // The program's own tools, "RectangleTool" and "3PArcTool" among them.
    int builtInTools = 0;
};

} // namespace

TEST_F(ToolRegistryTest, AnUnknownKeyActivatesNothing)
{
    messageLine.setText(QStringLiteral("left over"));
    // Run with both tracer states, because a failed activation that switched the tracer off would
    // go unnoticed if it was off already.
    for (const bool tracer : {false, true}) {
        DrawingConstraints::getInstance().setEnabled(tracer);
        EXPECT_EQ(ActionRegistry::activateTool(QStringLiteral("NoSuchTool"), &canvas, &undoManager), nullptr);
        EXPECT_EQ(ActionRegistry::activateTool(QString(), &canvas, &undoManager), nullptr);
        EXPECT_EQ(DrawingConstraints::getInstance().isEnabled(), tracer);
    }
    EXPECT_TRUE(rectangle->log.isEmpty());
    EXPECT_EQ(ToolEditorRegistry::getCurrentTool(), nullptr);
    EXPECT_TRUE(bar.getComponents().isEmpty());
    EXPECT_EQ(messageLine.text(), QStringLiteral("left over"));
}

TEST_F(ToolRegistryTest, AKnownKeyActivatesItsToolOnTheCanvas)
{
    DrawingConstraints::getInstance().setEnabled(true);
    DrawAction *tool = ActionRegistry::activateTool(QStringLiteral("RectangleTool"), &canvas, &undoManager);
    ASSERT_EQ(tool, rectangle);
    EXPECT_EQ(rectangle->log, QStringList{QStringLiteral("activate")});
    // A successful activation switches the tracer off, unlike the failed one above.
    EXPECT_FALSE(DrawingConstraints::getInstance().isEnabled());
    EXPECT_EQ(tool->getCanvas(), &canvas);
    EXPECT_EQ(tool->getUndoManager(), &undoManager);
    EXPECT_EQ(tool->getCurrentPage(), canvas.getPage());
    EXPECT_EQ(ToolEditorRegistry::getCurrentTool(), rectangle);
    EXPECT_EQ(ToolEditorRegistry::getCurrentEditor(), panel);
    EXPECT_EQ(panel->boundTo, rectangle);
    EXPECT_EQ(bar.getComponents(), QList<QWidget *>{panel});
    EXPECT_EQ(ActionRegistry::getTool(QStringLiteral("RectangleTool")), rectangle);
    // Registering under an existing key replaces the entry, so the count is still the one taken
    // before.
    EXPECT_EQ(ActionRegistry::toolCount(), builtInTools);
}

TEST_F(ToolRegistryTest, DeactivatingEmptiesTheBar)
{
    ActionRegistry::activateTool(QStringLiteral("RectangleTool"), &canvas, &undoManager);
    // Drops the "activate" entry, so the log compared below holds just what deactivation adds.
    rectangle->log.clear();
    // Makes sure there is a tip to clear; with an empty line the check after deactivation would
    // prove nothing.
    ASSERT_FALSE(messageLine.text().isEmpty());
    rectangle->deactivate();
    EXPECT_EQ(rectangle->log, QStringList{QStringLiteral("reset")});
    EXPECT_TRUE(bar.getComponents().isEmpty());
    EXPECT_EQ(messageLine.text(), QString());
    EXPECT_TRUE(panel->isHidden());
    // The panel stays the registry's and is shown again next time.
    ActionRegistry::activateTool(QStringLiteral("RectangleTool"), &canvas, &undoManager);
    EXPECT_EQ(bar.getComponents(), QList<QWidget *>{panel});
    // The panel is bound again on each activation, even for the same tool.
    EXPECT_EQ(panel->bindings, 2);
}

TEST_F(ToolRegistryTest, AToolWithoutPanelLeavesTheBarAlone)
{
    ActionRegistry::activateTool(QStringLiteral("RectangleTool"), &canvas, &undoManager);
    // The first tool is deliberately not deactivated, which is why its panel is still on the bar
    // below.
    ActionRegistry::activateTool(QStringLiteral("3PArcTool"), &canvas, &undoManager);
    EXPECT_EQ(ToolEditorRegistry::getCurrentTool(), arc);
    EXPECT_EQ(ToolEditorRegistry::getCurrentEditor(), nullptr);
    // Emptying the bar is the previous tool's deactivation, not this one's.
    EXPECT_EQ(bar.getComponents(), QList<QWidget *>{panel});
    // Without a current panel, resume and suspend do nothing.
    const int suspensions = panel->suspensions;
    const int resumptions = panel->resumptions;
    ToolEditorRegistry::resumeCurrentEditor();
    ToolEditorRegistry::suspendCurrentEditor();
    EXPECT_EQ(panel->suspensions, suspensions);
    EXPECT_EQ(panel->resumptions, resumptions);
}

TEST_F(ToolRegistryTest, SuspendAndResumeChangeTheStateOnce)
{
    // The flag starts suspended; showing a panel leaves it so.
    EXPECT_TRUE(ToolEditorRegistry::isEditorSuspended());
    ActionRegistry::activateTool(QStringLiteral("RectangleTool"), &canvas, &undoManager);
    EXPECT_TRUE(ToolEditorRegistry::isEditorSuspended());

    ToolEditorRegistry::resumeCurrentEditor();
    // The second call finds the flag already cleared and must not reach the panel, so resumptions
    // stays at 1.
    ToolEditorRegistry::resumeCurrentEditor();
    EXPECT_EQ(panel->resumptions, 1);
    EXPECT_FALSE(ToolEditorRegistry::isEditorSuspended());
    // Resuming put the panel at the end of the bar without doubling it.
    EXPECT_EQ(bar.getComponents(), QList<QWidget *>{panel});

    ToolEditorRegistry::suspendCurrentEditor();
    ToolEditorRegistry::suspendCurrentEditor();
    EXPECT_EQ(panel->suspensions, 1);
    EXPECT_TRUE(ToolEditorRegistry::isEditorSuspended());
    // The default suspension takes the panel off the bar.
    EXPECT_TRUE(bar.getComponents().isEmpty());
}

TEST_F(ToolRegistryTest, ASuspendedPanelIsResumedOnceBeforeItIsRemoved)
{
    ActionRegistry::activateTool(QStringLiteral("RectangleTool"), &canvas, &undoManager);
    ToolEditorRegistry::resumeCurrentEditor();
    ToolEditorRegistry::suspendCurrentEditor();
    ASSERT_EQ(panel->resumptions, 1);

    // Deactivation removes the panel, and the removal first resumes it if the flag says suspended:
    // resumptions goes from 1 to 2 and the flag is cleared.
    rectangle->deactivate();
    EXPECT_EQ(panel->resumptions, 2);
    EXPECT_FALSE(ToolEditorRegistry::isEditorSuspended());
    EXPECT_TRUE(bar.getComponents().isEmpty());
    // The current panel is kept; a second removal resumes nothing.
    EXPECT_EQ(ToolEditorRegistry::getCurrentEditor(), panel);
    // The flag was cleared by the first removal, so this one finds nothing to resume.
    ToolEditorRegistry::removeEditor();
    EXPECT_EQ(panel->resumptions, 2);
}

TEST_F(ToolRegistryTest, APanelUnderTwoKeysIsBoundToEachToolInTurn)
{
    RecordingTool *circle = addTool(QStringLiteral("FixedCenterCircleTool"));
    RecordingTool *ellipse = addTool(QStringLiteral("FixedCenterEllipseTool"));
    // One panel serves two tools, so what it edits depends on the latest binding; activation has
    // to bind it again each time.
    auto *shared = new RecordingPanel;
    ToolEditorRegistry::registerEditor(shared, QStringLiteral("FixedCenterCircleTool"));
    ToolEditorRegistry::registerEditor(shared, QStringLiteral("FixedCenterEllipseTool"));

    ActionRegistry::activateTool(QStringLiteral("FixedCenterCircleTool"), &canvas, &undoManager);
    EXPECT_EQ(shared->boundTo, circle);
    // Takes the panel off the bar first, as switching tools does not do that by itself.
    circle->deactivate();
    ActionRegistry::activateTool(QStringLiteral("FixedCenterEllipseTool"), &canvas, &undoManager);
    EXPECT_EQ(shared->boundTo, ellipse);
    // Two activations give two bindings; registering the panel under two keys adds none.
    EXPECT_EQ(shared->bindings, 2);
    EXPECT_EQ(ToolEditorRegistry::getEditor(QStringLiteral("FixedCenterCircleTool")), shared);
    EXPECT_EQ(bar.getComponents(), QList<QWidget *>{shared});
}

TEST_F(ToolRegistryTest, ALaterPanelForAKeyReplacesTheEarlier)
{
    auto *second = new RecordingPanel;
    ToolEditorRegistry::registerEditor(second, QStringLiteral("RectangleTool"));
    // A null panel is ignored and does not clear the entry, so the second panel stays in place.
    ToolEditorRegistry::registerEditor(nullptr, QStringLiteral("RectangleTool"));
    ActionRegistry::activateTool(QStringLiteral("RectangleTool"), &canvas, &undoManager);
    EXPECT_EQ(bar.getComponents(), QList<QWidget *>{second});
    // The replaced panel is still read here, so replacing must not delete it at once.
    EXPECT_EQ(panel->bindings, 0);
}

TEST_F(ToolRegistryTest, ReplacingAToolKeepsTheTableClosedOverKeys)
{
    DrawAction *line = ActionRegistry::getTool(QStringLiteral("LineTool"));
    // A null tool is ignored: it neither removes the entry of a known key nor creates one for an
    // unknown key.
    ActionRegistry::registerTool(nullptr, QStringLiteral("LineTool"));
    ActionRegistry::registerTool(nullptr, QStringLiteral("NoSuchTool"));
    EXPECT_EQ(ActionRegistry::getTool(QStringLiteral("LineTool")), line);
    EXPECT_EQ(ActionRegistry::getTool(QStringLiteral("NoSuchTool")), nullptr);
    RecordingTool *replacement = addTool(QStringLiteral("RectangleTool"));
    EXPECT_EQ(ActionRegistry::toolCount(), builtInTools);
    EXPECT_EQ(ActionRegistry::activateTool(QStringLiteral("RectangleTool"), &canvas, &undoManager), replacement);
}

TEST(ToolEditorRegistryLifetime, PanelsOutliveTheBarAndDieWithTheOwner)
{
    QPointer<RecordingPanel> panel;
    {
        ApplicationOwner owner;
        panel = new RecordingPanel;
        ToolEditorRegistry::registerEditor(panel, QStringLiteral("RectangleTool"));
        // This tool is never registered; showEditorFor needs just its key to find the panel.
        RecordingTool tool(QStringLiteral("RectangleTool"));
        {
            ToolOptionBar bar;
            ToolEditorRegistry::setToolOptionBar(&bar);
            ToolEditorRegistry::showEditorFor(&tool);
            // The bar is now the panel's Qt parent and would delete it as a child, so the bar has
            // to let go of it when it is destroyed.
            ASSERT_EQ(panel->parentWidget(), &bar);
        }
        // The bar went away while showing the panel.
        ASSERT_FALSE(panel.isNull());
        EXPECT_EQ(ToolEditorRegistry::getToolOptionBar(), nullptr);
        // Without a bar the operations still keep their state.
        ToolEditorRegistry::resumeCurrentEditor();
        // The panel starts suspended and was resumed just above, so this removal resumes nothing
        // and the count stays at 1.
        ToolEditorRegistry::removeEditor();
        EXPECT_EQ(panel->resumptions, 1);
        EXPECT_EQ(ToolEditorRegistry::getCurrentTool(), &tool);
    }
    EXPECT_TRUE(panel.isNull());
    // Without an owner everything is a no-op.
    EXPECT_EQ(ToolEditorRegistry::getInstance(), nullptr);
    EXPECT_EQ(ActionRegistry::getInstance(), nullptr);
    // Null canvas and undo manager are fine here because without a registry the lookup ends before
    // they matter.
    EXPECT_EQ(ActionRegistry::activateTool(QStringLiteral("RectangleTool"), nullptr, nullptr), nullptr);
    EXPECT_EQ(ToolEditorRegistry::getCurrentTool(), nullptr);
    ToolEditorRegistry::removeEditor();
}

TEST(ToolOptionBar, AComponentAddedAgainMovesToTheEnd)
{
    ToolOptionBar bar;
    QLabel first;
    QLabel second;
    bar.addComponent(&first);
    bar.addComponent(&second);
    bar.addComponent(&first);
    bar.addComponent(nullptr);
    // Adding first, second, first leaves second, first: a repeat moves the component instead of
    // listing it twice, and null is ignored.
    EXPECT_EQ(bar.getComponents(), (QList<QWidget *>{&second, &first}));
    bar.removeAll();
    EXPECT_TRUE(bar.getComponents().isEmpty());
    // The bar gives components back without deleting them, which the labels on the stack rely on.
    EXPECT_EQ(first.parentWidget(), nullptr);
    EXPECT_TRUE(first.isHidden());
}

TEST_F(ToolRegistryTest, TheMessageLineShowsTheQuickTipOfTheActiveTool)
{
    // Recording tools take over these keys, so the test depends on the key's tip and not on what
    // the program's own tools do when activated.
    addTool(QStringLiteral("PanCanvas"));
    addTool(QStringLiteral("FreehandTool"));
    addTool(QStringLiteral("GroupTool"));
    const struct
    {
        const char *key;
        const char *message;
    } cases[] = {
        {"RectangleTool", "Click and drag on canvas to draw a rectangle."},
        // No quick tip: empty, not the previous tool's.
        {"3PArcTool", ""},
        {"PanCanvas", "Click and drag on any location on canvas to pan the whole canvas. "},
        {"FreehandTool", "click and drag the mouse for a freehand drawing."},
        {"GroupTool", "Click and drag mouse to define a region to include the objects you would like to group together. "},
    };
    DrawAction *previous = nullptr;
    for (const auto &c : cases) {
        // Deactivation is what empties the line checked next; on the first pass there is no tool
        // yet and the label is still empty.
        if (previous)
            previous->deactivate();
        EXPECT_EQ(messageLine.text(), QString()) << c.key;
        // Leftover text proves that activation writes the line even for a tool without a tip,
        // instead of finding it empty by chance.
        messageLine.setText(QStringLiteral("left over"));
        previous = ActionRegistry::activateTool(QString::fromLatin1(c.key), &canvas, &undoManager);
        ASSERT_NE(previous, nullptr) << c.key;
        EXPECT_EQ(messageLine.text(), QString::fromLatin1(c.message)) << c.key;
    }
    // An unknown key leaves the message line alone.
    ActionRegistry::activateTool(QStringLiteral("NoSuchTool"), &canvas, &undoManager);
    // The last tool activated was the one in cases[4], so its tip must still stand.
    EXPECT_EQ(messageLine.text(), QString::fromLatin1(cases[4].message));
}

TEST_F(ToolRegistryTest, AToolWithoutKeyShowsNoTip)
{
    // A null key is found once a tool is registered under it; in the unknown-key test the same
    // lookup gives null.
    RecordingTool *unnamed = addTool(QString());
    messageLine.setText(QStringLiteral("left over"));
    EXPECT_EQ(ActionRegistry::activateTool(QString(), &canvas, &undoManager), unnamed);
    // Activation succeeded, so the old text is cleared although there is no tip to show.
    EXPECT_EQ(messageLine.text(), QString());
}
