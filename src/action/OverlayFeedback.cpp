/*
 * Keeps a tool's temporary marks on one canvas at a time. Showing toggles an item on and remembers
 * it; erasing toggles it again if the overlay still holds it, and forgets it either way. The
 * static builders only make items and touch none of this state.
 */
#include "action/OverlayFeedback.h"

#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"

#include <QPainterPath>
#include <QPen>

void OverlayFeedback::show(CanvasPanel *canvas, const OverlayItem &item)
{
    if (!canvas)
        return;
    if (m_canvas != canvas) {
        // Items on another canvas are that canvas's business now.
        erase();
        // Set only after erase(), which reaches the old items through m_canvas.
        m_canvas = canvas;
    }
    canvas->getOverlay().toggleItem(item);
    m_items.append(item);
}

void OverlayFeedback::erase()
{
    for (const OverlayItem &item : std::as_const(m_items))
        toggleIfShown(item);
    m_items.clear();
}

bool OverlayFeedback::eraseItem(const OverlayItem &item)
{
    // Among equal items the one shown last is forgotten first.
    const qsizetype at = m_items.lastIndexOf(item);
    if (at < 0)
        return false;
    toggleIfShown(item);
    m_items.removeAt(at);
    return true;
}

void OverlayFeedback::toggleIfShown(const OverlayItem &item) const
{
    // Toggling an item the overlay has already dropped would draw it anew.
    if (m_canvas && m_canvas->getOverlay().containsItem(item))
        m_canvas->getOverlay().toggleItem(item);
}

OverlayItem OverlayFeedback::square(const QPointF &centre, int size, const QColor &colour)
{
    // A line as wide as the square, without caps, covers exactly the square.
    const double half = size / 2.0;
    // Centre (10, 10) and size 4 give a line from (8, 10) to (12, 10), 4 wide.
    QPainterPath path(QPointF(centre.x() - half, centre.y()));
    path.lineTo(centre.x() + half, centre.y());
    QPen pen(colour, size, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return OverlayItem::shape(path, colour, pen);
}

OverlayItem OverlayFeedback::line(const CanvasPanel &canvas, const QPointF &from, const QPointF &to,
                                  const QColor &colour)
{
    QPainterPath path(from);
    path.lineTo(to);
    return OverlayItem::shape(path, colour, canvas.getXorStroke());
}
