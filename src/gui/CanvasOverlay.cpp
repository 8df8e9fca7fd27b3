/*
 * Keeps the frames, outlines, text marker and transient items that lie over the page, and asks the
 * canvas to repaint the areas where they change. Nothing is drawn at the moment of a change: the
 * lists hold the state, and paint() draws from them. Outline changes pass through
 * outlineChanged(), which repaints at once or collects pieces while a batch is open. Areas are
 * computed in page coordinates, and repaintArea() maps them to the view.
 */
#include "gui/CanvasOverlay.h"

#include "gui/CanvasPanel.h"
#include "gui/XorPainter.h"

#include <QFontMetricsF>
#include <QPainter>

CanvasOverlay::CanvasOverlay(CanvasPanel &canvas)
    : m_canvas(canvas)
{
}

// --- Remembered frames, outlines and the text marker --------------------------------

void CanvasOverlay::drawXorShape(const QPainterPath &shape)
{
    // Equal outlines are not merged, so each one drawn needs its own erase.
    m_xorShapes.append(shape);
    outlineChanged(shape);
}

void CanvasOverlay::drawXorFrame(const QRect &rect)
{
    m_xorRects.append(rect);
    repaintArea(frameArea(rect));
}

bool CanvasOverlay::eraseXorShape(const QPainterPath &shape)
{
    const qsizetype index = m_xorShapes.lastIndexOf(shape);
    if (index < 0)
        return false;
    m_xorShapes.removeAt(index);
    outlineChanged(shape);
    return true;
}

bool CanvasOverlay::eraseXorFrame(const QRect &rect)
{
    const qsizetype index = m_xorRects.lastIndexOf(rect);
    if (index < 0)
        return false;
    m_xorRects.removeAt(index);
    repaintArea(frameArea(rect));
    return true;
}

bool CanvasOverlay::eraseLastXorShape()
{
    if (m_xorShapes.isEmpty())
        return true;
    const QPainterPath last = m_xorShapes.takeLast();
    outlineChanged(last);
    return true;
}

void CanvasOverlay::clearXor()
{
    if (m_xorRects.isEmpty() && m_xorShapes.isEmpty())
        return;
    // The areas are gathered before the lists are emptied, since nothing tells afterwards where
    // the items stood. One united area makes a single repaint.
    QRectF area;
    for (const QRect &rect : std::as_const(m_xorRects))
        area |= frameArea(rect);
    for (const QPainterPath &shape : std::as_const(m_xorShapes))
        area |= shapeArea(shape);
    if (m_textMarker)
        area |= markerArea(*m_textMarker);
    m_xorRects.clear();
    m_xorShapes.clear();
    m_textMarker.reset();
    repaintArea(area);
}

// The old and the new area are both repainted, because the text may have moved or changed its
// size.
void CanvasOverlay::setTextMarker(const std::optional<TextMarker> &marker)
{
    if (m_textMarker)
        repaintArea(markerArea(*m_textMarker));
    m_textMarker = marker;
    if (m_textMarker)
        repaintArea(markerArea(*m_textMarker));
}

// --- Batches of outline changes --------------------------------------------------------

void CanvasOverlay::beginOutlineBatch()
{
    if (m_batchDepth++ == 0)
        m_paintedInBatch = false;
}

void CanvasOverlay::endOutlineBatch()
{
    // An end without a begin stops at the first test, so the depth does not fall below zero. In a
    // nested pair the inner end only lowers it from 2 to 1.
    if (m_batchDepth == 0 || --m_batchDepth > 0)
        return;
    if (m_batchPieces.isEmpty())
        return;
    // A stroke width of 2 gives a margin of 3 along the pieces and 11 at corners.
    const double width = m_canvas.getXorStroke().widthF();
    const double margin = 1.0 + width;
    const double cornerMargin = 1.0 + width * 5.0;
    // A paint during the batch may have shown a state in between. A piece erased and drawn again
    // would then be missing on screen although it cancels out here, so all pieces are repainted.
    const QList<QRectF> areas = m_paintedInBatch ? m_batchPieces.allAreas(margin, cornerMargin)
                                                 : m_batchPieces.areas(margin, cornerMargin);
    m_batchPieces.clear();
    for (const QRectF &area : areas)
        repaintArea(area);
}

void CanvasOverlay::outlineChanged(const QPainterPath &shape)
{
    // Drawing and erasing both toggle, so the two together leave no difference to repaint.
    if (m_batchDepth > 0)
        m_batchPieces.toggle(shape);
    else
        repaintArea(shapeArea(shape));
}

// --- Transient items ------------------------------------------------------------------

void CanvasOverlay::toggleShape(const QPainterPath &path, const QColor &colour, const QPen &pen)
{
    toggleItem(OverlayItem::shape(path, colour, pen));
}

void CanvasOverlay::toggleRect(const QRectF &rect, const QColor &colour, const QPen &pen)
{
    toggleItem(OverlayItem::rect(rect, colour, pen));
}

void CanvasOverlay::toggleText(const QString &text, const QPointF &position, const QFont &font,
                               const QColor &colour)
{
    toggleItem(OverlayItem::text(text, position, font, colour));
}

void CanvasOverlay::showPainted(const XComponentPtr &element, const QRectF &area)
{
    if (!element)
        return;
    const OverlayItem item = OverlayItem::painted(element);
    // Adding only when absent keeps the item single; toggling here would take it down on the
    // second call.
    if (!m_items.contains(item)) {
        m_items.append(item);
        repaintArea(item.coveredArea());
        return;
    }
    repaintArea(area.isNull() ? item.coveredArea() : area);
}

bool CanvasOverlay::removePainted(const XComponentPtr &element)
{
    const OverlayItem item = OverlayItem::painted(element);
    if (!element || !m_items.removeOne(item))
        return false;
    repaintArea(item.coveredArea());
    return true;
}

bool CanvasOverlay::isPaintedShown(const XComponentPtr &element) const
{
    return element && m_items.contains(OverlayItem::painted(element));
}

QColor CanvasOverlay::getXorColor() const
{
    return m_canvas.getXorColor();
}

void CanvasOverlay::toggleItem(const OverlayItem &item)
{
    const qsizetype index = m_items.lastIndexOf(item);
    if (index >= 0)
        m_items.removeAt(index);
    else
        m_items.append(item);
    // Adding and removing change the same area, so one repaint serves both.
    repaintArea(item.coveredArea());
}

// --- Painting -------------------------------------------------------------------------

void CanvasOverlay::paint(QPainter &painter) const
{
    // Tells endOutlineBatch() that the screen no longer shows the state from before the batch. The
    // flag is mutable because painting is const.
    if (m_batchDepth > 0)
        m_paintedInBatch = true;
    // The plain pass over all items comes first, because XOR combines with whatever is already
    // painted below it.
    for (const OverlayItem &item : m_items)
        item.paintPlain(painter);
    XorPainter xor_(painter, CanvasPanel::defaultBackgroundColor());
    for (const QRect &rect : m_xorRects)
        paintFrame(xor_, rect);
    const QPen stroke = m_canvas.getXorStroke();
    const QColor colour = m_canvas.getXorColor();
    for (const QPainterPath &shape : m_xorShapes)
        xor_.strokePath(shape, colour, stroke);
    if (m_textMarker)
        paintTextMarker(xor_, *m_textMarker);
    for (const OverlayItem &item : m_items)
        item.paint(xor_);
}

void CanvasOverlay::paintFrame(XorPainter &painter, const QRect &rect) const
{
    painter.drawFrame(rect, CanvasPanel::xorFrameColor(), CanvasPanel::defaultBackgroundColor(),
                      m_canvas.getXorStroke());
}

// The font and position must match those in markerArea(), or repaints would miss part of the text.
void CanvasOverlay::paintTextMarker(XorPainter &painter, const TextMarker &marker) const
{
    painter.drawText(marker.text, QPointF(marker.x, marker.y), m_canvas.font(), m_canvas.getXorColor());
}

void CanvasOverlay::repaintArea(const QRectF &area) const
{
    if (area.isNull())
        return;
    // Two device pixels more: a hairline on the area's edge lies on the pixel
    // beyond it.
    m_canvas.repaintView(m_canvas.viewTransform().mapRect(area).toAlignedRect().adjusted(-2, -2, 2, 2));
}

QRectF CanvasOverlay::frameArea(const QRect &rect) const
{
    // The handles reach 3 units beyond the corners; one more for the pen.
    return QRectF(rect).normalized().adjusted(-5, -5, 5, 5);
}

// The control point rectangle encloses every curve of the path and is cheaper to get than the
// exact bounds. The margin grows with the stroke: width 2 gives 11.
QRectF CanvasOverlay::shapeArea(const QPainterPath &shape) const
{
    const double margin = 1.0 + m_canvas.getXorStroke().widthF() * 5.0;
    return shape.controlPointRect().adjusted(-margin, -margin, margin, margin);
}

QRectF CanvasOverlay::markerArea(const TextMarker &marker) const
{
    // The bounding rectangle is relative to the text's baseline origin, hence the shift by the
    // marker's position.
    const QFontMetricsF metrics(m_canvas.font());
    return metrics.boundingRect(marker.text).translated(marker.x, marker.y).adjusted(-2, -2, 2, 2);
}
