#pragma once

#include "gui/CanvasPanel.h"
#include "page/SlideModel.h"
#include "xundo/UndoManager.h"

#include <QEvent>
#include <QPoint>
#include <QString>

class DrawAction;

// A shown 1200 x 900 canvas on a page of 2000 filled and outlined 20 x 20
// rectangles, with its undo manager, for timing a tool's steps against a
// full repaint. Tools are chosen by key, as the palette chooses them. Needs
// the bench application and an ApplicationOwner.
class CanvasBenchScene
{
public:
    CanvasBenchScene();
    ~CanvasBenchScene();
    CanvasBenchScene(const CanvasBenchScene &) = delete;
    CanvasBenchScene &operator=(const CanvasBenchScene &) = delete;

    // The tool under the key, activated on the canvas and listening to it.
    DrawAction *choose(const QString &key);

    // A move without a button.
    void hover(const QPoint &at);
    void press(const QPoint &at);
    // A move with the left button held.
    void dragTo(const QPoint &at);
    void release(const QPoint &at);
    // Paints what the canvas has been asked to repaint, as the event loop
    // would.
    void paintPending();
    // The whole canvas painted again.
    void paintAll();
    CanvasPanel &canvas() { return m_canvas; }

private:
    void send(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons);

    SlideModelPtr m_page;
    CanvasPanel m_canvas;
    UndoManager m_undoManager;
    DrawAction *m_tool = nullptr;
};
