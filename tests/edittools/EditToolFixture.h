#pragma once

#include "action/DrawAction.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "gui/ToolOptionBar.h"
#include "page/SlideModel.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include "ScriptedPrompter.h"

#include <QLabel>
#include <QList>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

class XCompound;
class XText;

// A prompter whose text dialog types the scripted texts into the element and
// answers Ok, or answers Cancel for none; beyond its script the dialog is
// cancelled. It notes what the dialog found when it opened.
class TextDialogPrompter : public ScriptedPrompter
{
public:
    struct Script {
        QList<std::optional<QString>> entries;
        // Per dialog run: whether a mouse button was still held on the
        // canvas and whether the element still had its filter.
        QList<bool> pressedWhileOpen;
        QList<bool> filterWhileOpen;
        QWidget *canvas = nullptr;
    };

    TextDialogPrompter(std::shared_ptr<Log> log, std::shared_ptr<Script> script);

    int runTextInputDialog(QWidget *owner, const TextFont &font, ObjectEditNotifier *notifier,
                           const std::shared_ptr<XText> &element) override;

private:
    std::shared_ptr<Script> m_script;
};

// A shown 600 x 450 canvas at zoom 1 on a default page with its undo
// manager, the message line, the tool-option bar and one tool listening to
// it. View points are page points.
class EditToolTest : public ::testing::Test
{
protected:
    EditToolTest();
    ~EditToolTest() override;

    // The registry's tool under the key, in place of the previous one.
    template <typename Tool>
    Tool *useTool()
    {
        return dynamic_cast<Tool *>(useTool(Tool::key()));
    }
    DrawAction *useTool(const QString &key);

    // A filled rectangle (0, 0, w, h) placed by translate(x, y).
    std::shared_ptr<XShape> addRect(double x, double y, double w, double h);
    // A group of the objects (taken off the page) added on top.
    std::shared_ptr<XCompound> groupOf(const XComponentList &members);
    // A text at (x, y) on top of the page.
    std::shared_ptr<XText> addText(const QString &content, double x, double y);

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void dragTo(QPoint at);
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void hover(QPoint at);
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // Both clicks of a double click, the second as Qt's double click.
    void doubleClick(QPoint at);
    // Lets deferred work (the text dialog) run.
    static void settle();

    XComponentList pageObjects() const { return std::as_const(*page).getElements(); }
    QString message() const { return messageLine.text(); }

    ApplicationOwner owner;
    QLabel messageLine;
    ToolOptionBar bar;
    // Where the object property panel shows.
    QWidget configurerWindow;
    SlideModelPtr page = SlideModel::createDefault();
    CanvasPanel canvas{page};
    UndoManager undoManager;
    std::shared_ptr<DrawAction> tool;
    PrompterRestorer restorer;
    std::shared_ptr<TextDialogPrompter::Script> dialogs = std::make_shared<TextDialogPrompter::Script>();
    std::shared_ptr<ScriptedPrompter::Log> prompts = std::make_shared<ScriptedPrompter::Log>();
};
