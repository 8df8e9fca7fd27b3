/*
 * Builds overlay items of four kinds and draws them along two separate paths: paint hands the XOR
 * kinds to an XorPainter, paintPlain draws elements with an ordinary QPainter, and each ignores
 * the other's kinds. A factory sets only the fields its kind uses and leaves the rest at their
 * defaults, which is why equality can compare all fields without looking at the kind first.
 */
#include "gui/OverlayItem.h"

#include "gui/XorPainter.h"
#include "xcomponent/XComponent.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

OverlayItem OverlayItem::shape(const QPainterPath &path, const QColor &colour, const QPen &pen)
{
    OverlayItem item;
    item.m_kind = Kind::Shape;
    item.m_path = path;
    item.m_colour = colour;
    item.m_pen = pen;
    return item;
}

OverlayItem OverlayItem::rect(const QRectF &rect, const QColor &colour, const QPen &pen)
{
    OverlayItem item;
    item.m_kind = Kind::Rect;
    item.m_rect = rect;
    item.m_colour = colour;
    item.m_pen = pen;
    return item;
}

OverlayItem OverlayItem::text(const QString &text, const QPointF &position, const QFont &font, const QColor &colour)
{
    OverlayItem item;
    item.m_kind = Kind::Text;
    item.m_text = text;
    item.m_position = position;
    item.m_font = font;
    item.m_colour = colour;
    return item;
}

OverlayItem OverlayItem::painted(const XComponentPtr &element)
{
    OverlayItem item;
    item.m_kind = Kind::Painted;
    item.m_element = element;
    return item;
}

void OverlayItem::paintPlain(QPainter &painter) const
{
    if (m_kind != Kind::Painted || !m_element)
        return;
    // The fill goes for the time of the painting only.
    const PaintAgentPtr fill = m_element->getFillPaint();
    // Although this method is const, the element itself is changed until its fill is put back
    // below, so nothing else may rely on the fill meanwhile.
    m_element->setFillPaint(nullptr);
    painter.save();
    XComponent::paintElement(*m_element, painter, false);
    painter.restore();
    m_element->setFillPaint(fill);
}

void OverlayItem::paint(XorPainter &painter) const
{
    switch (m_kind) {
    case Kind::Shape:
        painter.strokePath(m_path, m_colour, m_pen);
        break;
    case Kind::Rect:
        painter.drawRect(m_rect, m_colour, m_pen);
        break;
    case Kind::Text:
        painter.drawText(m_text, m_position, m_font, m_colour);
        break;
    case Kind::Painted:
        break;
    }
}

QRectF OverlayItem::coveredArea() const
{
    if (m_kind == Kind::Painted)
        return m_element ? QRectF(m_element->getRepaintBounds()) : QRectF();
    if (m_kind == Kind::Text) {
        const QFontMetricsF metrics(m_font);
        // Font metrics measure from the start of the baseline, so m_position counts as that point,
        // not as the top left corner.
        return metrics.boundingRect(m_text).translated(m_position).adjusted(-2, -2, 2, 2);
    }
    // A rectangle with negative width or height is normalized first; otherwise the margin would
    // shrink it instead of growing it.
    const QRectF bounds = m_kind == Kind::Shape ? m_path.controlPointRect() : m_rect.normalized();
    // A miter may reach miterLimit x width / 2 beyond the outline.
    const double margin =
        1.0 + (m_pen.isCosmetic() ? 0.0 : m_pen.widthF() * std::max(1.0, m_pen.miterLimit()) / 2.0);
    // A pen 3 wide with a miter limit of 4 gives a margin of 1 + 3 x 4 / 2 = 7. A cosmetic pen
    // adds nothing to the 1, since its width is not in page units.
    return bounds.adjusted(-margin, -margin, margin, margin);
}

bool operator==(const OverlayItem &a, const OverlayItem &b)
{
    return a.m_kind == b.m_kind && a.m_path == b.m_path && a.m_rect == b.m_rect && a.m_text == b.m_text
        && a.m_position == b.m_position && a.m_font == b.m_font && a.m_colour == b.m_colour && a.m_pen == b.m_pen
        && a.m_element == b.m_element;
}
