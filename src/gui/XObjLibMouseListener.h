#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QPointF>

class CanvasPanel;
class XObjDisplay;

// Drags a copy of a library element from its display button onto the canvas
// of the current document window: the press makes an unlocked copy, each
// drag moves it and shows its outline over the canvas, the release adds it
// to the page when it meets the page ("Library Element" on the undo list)
// and turns the palette to the edit tool. The press grabs the mouse for the
// button, so every point comes in the button's pixels; only differences
// between them move the copy. One listener serves all buttons; GUI thread.
class XObjLibMouseListener : public QObject
{
    Q_OBJECT

public:
    static inline const QString UNDO_NAME = QStringLiteral("Library Element");

    static XObjLibMouseListener *getInstance();

    // The display's presses, drags and releases come here.
    void listenTo(XObjDisplay *display);

    void mousePressed(XObjDisplay *display, const QPointF &point);
    void mouseDragged(const QPointF &point);
    void mouseReleased();

    const XComponentPtr &getDragObject() const { return m_dragObject; }
    bool isOutlineShown() const { return m_outlineShown; }
    int getLastX() const { return m_lastX; }
    int getLastY() const { return m_lastY; }

    // The pixel point in document coordinates: each coordinate divided by
    // the zoom in single precision, rounded half up, minus the offset.
    static QPoint toDocument(const QPointF &pixel, double zoom, const QPoint &offset);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    XObjLibMouseListener() = default;

    // The canvas of the current editor's document window, or null.
    static CanvasPanel *workingCanvas();
    // Takes the copy's outline off the canvas it was drawn on (when that
    // still exists) and repaints the copy's area there.
    void eraseOutline();
    void clear();

    XComponentPtr m_dragObject;
    int m_lastX = 0;
    int m_lastY = 0;
    bool m_outlineShown = false;
    // The canvas showing the outline.
    QPointer<CanvasPanel> m_outlineCanvas;
};
