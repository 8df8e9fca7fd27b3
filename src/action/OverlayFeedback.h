#pragma once

#include "gui/OverlayItem.h"

#include <QList>
#include <QPointer>

class CanvasPanel;

// A group of XOR items a tool shows on a canvas's overlay and takes down
// itself: each shown item is remembered, and erase toggles off those the
// overlay still shows (a change of the view drops them all without asking).
class OverlayFeedback
{
public:
    // Shows the item on the canvas's overlay; nothing without a canvas.
    void show(CanvasPanel *canvas, const OverlayItem &item);
    // Takes every remembered item down.
    void erase();
    // Takes the remembered item equal to `item` down; false when none.
    bool eraseItem(const OverlayItem &item);
    bool isEmpty() const { return m_items.isEmpty(); }

    // A filled square of side `size` centred on `centre` (page units).
    static OverlayItem square(const QPointF &centre, int size, const QColor &colour);
    // A thin line in `colour` with the canvas's XOR pen.
    static OverlayItem line(const CanvasPanel &canvas, const QPointF &from, const QPointF &to, const QColor &colour);

private:
    void toggleIfShown(const OverlayItem &item) const;

    QPointer<CanvasPanel> m_canvas;
    QList<OverlayItem> m_items;
};
