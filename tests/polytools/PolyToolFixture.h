#pragma once

#include "ShownDocumentWindow.h"

#include "action/ActionToDrawNew.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "gui/ToolOptionBar.h"
#include "xcomponent/XShape.h"

#include <QLabel>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class CanvasEditor;
class UndoManager;

// The program's registries with a published tool-option bar, and a shown
// document window (page 800 x 600, zoom 1, no offset, grid and guides off)
// that is the editor's working window. Tools are chosen by key as the
// palette chooses them. Auto-edit is off and the tracer off unless a test
// says otherwise. The mouse helpers take view points, which are page points
// while the view does not scroll.
class PolyToolTest : public ::testing::Test
{
protected:
    PolyToolTest();
    ~PolyToolTest() override;

    // The tool under the key, activated on the canvas and listening to it.
    template <typename Tool>
    Tool *choose()
    {
        return dynamic_cast<Tool *>(chooseKey(Tool::key()));
    }
    ActionToDrawNew *chooseKey(const QString &key);

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // A move with the left button held.
    void dragTo(QPoint at);
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // Press and release at one point.
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // A click, then the second press as the platform reports it (a double
    // click event) and its release.
    void doubleClick(QPoint at);

    // The single element on the page; null unless there is exactly one.
    std::shared_ptr<XShape> onlyShape() const;
    UndoManager &undoManager() const;
    // The names of the undo list's records, oldest first.
    QStringList undoNames() const;
    QStringList redoNames() const;
    CanvasEditor &editor() const;
    // The transient overlay items (XOR lines, handles, painted previews).
    int overlayItems() const;

    ApplicationOwner owner;
    QLabel messageLine;
    ToolOptionBar bar;
    ShownDocumentWindow window{QSize(800, 600)};
    CanvasPanel *canvas = nullptr;
    ActionToDrawNew *tool = nullptr;
};
