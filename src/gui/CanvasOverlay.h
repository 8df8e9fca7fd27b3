#pragma once

#include "gui/OutlinePieces.h"
#include "gui/OverlayItem.h"
#include "gui/TextMarker.h"
#include "xcomponent/XorOverlay.h"

#include <QList>
#include <QPainterPath>
#include <QRect>

#include <optional>

class CanvasPanel;
class QPainter;
class XorPainter;

// What a canvas shows in XOR over its page: the frames and outlines tools
// remember with the canvas (drawn in the canvas's frame colour and XOR
// colour with its XOR stroke), the one text marker, and the transient items
// tools toggle through the XorOverlay interface; under them, the transient
// painted items (elements previewed as they are, in normal mode). The canvas
// paints all of them last, on every repaint; each change repaints only the
// area it covers.
//
// Remembered frames and outlines stay until they are erased. Transient items
// stay until they are toggled off or the view changes (offset, zoom, page).
class CanvasOverlay : public XorOverlay
{
public:
    explicit CanvasOverlay(CanvasPanel &canvas);
    CanvasOverlay(const CanvasOverlay &) = delete;
    CanvasOverlay &operator=(const CanvasOverlay &) = delete;

    // --- Remembered frames, outlines and the text marker ------------------------

    void drawXorShape(const QPainterPath &shape);
    void drawXorFrame(const QRect &rect);
    // Removes the last equal one; false when there is none.
    bool eraseXorShape(const QPainterPath &shape);
    bool eraseXorFrame(const QRect &rect);
    // Removes the last outline; true also when there is none.
    bool eraseLastXorShape();
    // Removes every frame, outline and the text marker; does nothing at all
    // when there are neither frames nor outlines.
    void clearXor();
    // Replaces the text marker; none removes it.
    void setTextMarker(const std::optional<TextMarker> &marker);

    const QList<QRect> &getXorRects() const { return m_xorRects; }
    const QList<QPainterPath> &getXorShapes() const { return m_xorShapes; }
    const std::optional<TextMarker> &getTextMarker() const { return m_textMarker; }

    // --- Batches of outline changes --------------------------------------------

    // Between the two calls (nested pairs count as one) the outlines drawn
    // and erased repaint together at the end, and only where they differ: a
    // piece of an outline erased and drawn again within the batch (the part
    // of a rubber band that stays) is not repainted. A paint of the canvas
    // within the batch makes the end repaint every piece. Frames, the marker
    // and transient items repaint at once as always.
    void beginOutlineBatch();
    void endOutlineBatch();

    // --- Transient items (XorOverlay) -------------------------------------------

    void toggleShape(const QPainterPath &path, const QColor &colour, const QPen &pen) override;
    void toggleRect(const QRectF &rect, const QColor &colour, const QPen &pen) override;
    void toggleText(const QString &text, const QPointF &position, const QFont &font,
                    const QColor &colour) override;
    QColor getXorColor() const override;
    // Shows the item, or takes it down when an equal one is shown.
    void toggleItem(const OverlayItem &item);
    // Whether an equal item is shown (the view's changes drop them all).
    bool containsItem(const OverlayItem &item) const { return m_items.contains(item); }

    // The element as a painted item (see OverlayItem::painted), shown once:
    // when it is shown already, only `area` (page coordinates; its whole
    // area when null) is painted again, as after a change of the element
    // that touched only there.
    void showPainted(const XComponentPtr &element, const QRectF &area = QRectF());
    // Takes the element's painted item down; false when none was shown.
    bool removePainted(const XComponentPtr &element);
    bool isPaintedShown(const XComponentPtr &element) const;

    int transientItemCount() const { return int(m_items.size()); }
    // Forgets the transient items without repainting (the view is repainted
    // as a whole when it changes).
    void clearTransientItems() { m_items.clear(); }

    // --- Painting ---------------------------------------------------------------

    // Paints the painted items, then everything else in XOR against the
    // default background, on a painter set up with the canvas's view
    // transform.
    void paint(QPainter &painter) const;

private:
    void paintFrame(XorPainter &painter, const QRect &rect) const;
    void paintTextMarker(XorPainter &painter, const TextMarker &marker) const;
    // Repaints the page area on the canvas.
    void repaintArea(const QRectF &area) const;
    QRectF frameArea(const QRect &rect) const;
    QRectF shapeArea(const QPainterPath &shape) const;
    QRectF markerArea(const TextMarker &marker) const;
    // An outline drawn or erased: repainted now, or noted for the batch.
    void outlineChanged(const QPainterPath &shape);

    CanvasPanel &m_canvas;
    QList<QRect> m_xorRects;
    QList<QPainterPath> m_xorShapes;
    std::optional<TextMarker> m_textMarker;
    QList<OverlayItem> m_items;
    int m_batchDepth = 0;
    // Whether the canvas painted while the batch was open.
    mutable bool m_paintedInBatch = false;
    OutlinePieces m_batchPieces;
};
