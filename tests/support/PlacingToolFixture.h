#pragma once

#include "action/DrawAction.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "gui/ToolOptionBar.h"
#include "page/SlideModel.h"
#include "support/ScriptedPrompter.h"
#include "xundo/UndoManager.h"

#include <QLabel>
#include <QObject>
#include <QPoint>

#include <gtest/gtest.h>

#include <memory>

// Tells whether the canvas is inside its mouse-press handler.
class PressWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool inPress = false;
};

// The program's registries with a published tool-option bar, a shown
// 400 x 300 canvas at zoom 1 with its undo manager, and the scripted
// prompter; tools are chosen by key as the palette chooses them. Auto-edit
// is off unless a test turns it on. The mouse helpers take view points,
// which are page points at offset 0, and let queued work run afterwards.
class PlacingToolTest : public ::testing::Test
{
protected:
    PlacingToolTest();
    ~PlacingToolTest() override;

    // The tool under the key, activated on the canvas and listening to it.
    DrawAction *choose(const QString &key);
    template <typename Tool>
    Tool *chooseTool()
    {
        return dynamic_cast<Tool *>(choose(Tool::key()));
    }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // Qt's double-click event alone, as a second press, then its release.
    void doubleClick(QPoint at);
    // A move with the left button held, and one without.
    void dragTo(QPoint at);
    void hover(QPoint at);
    // Runs what the handlers queued (a text dialog).
    static void settle();

    int overlayItems();
    const XComponentList &elements() const { return page->getElements(); }

    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> prompts = ScriptedPrompter::installWith({});
    ApplicationOwner owner;
    QLabel messageLine;
    ToolOptionBar bar;
    SlideModelPtr page = SlideModel::createDefault();
    CanvasPanel canvas{page};
    UndoManager undoManager;
    PressWatch pressWatch;
    DrawAction *tool = nullptr;
};
