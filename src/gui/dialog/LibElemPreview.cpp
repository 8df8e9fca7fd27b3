/*
 * Draws one element scaled to fit inside a small framed label. QLabel paints the frame first; the
 * scale is worked out at each repaint from the element's current bounds. A null element leaves
 * just the frame.
 */
#include "gui/dialog/LibElemPreview.h"

#include "xcomponent/XComponent.h"

#include <QPainter>

#include <algorithm>

LibElemPreview::LibElemPreview(const XComponentPtr &element, QWidget *parent) : QLabel(parent), m_element(element)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumSize(SIZE, SIZE);
    if (m_element) {
        // Plain text: a description is never read as markup.
        const QString tip = m_element->getTooltip();
        // The pre style keeps line breaks and spacing; an empty description sets no tooltip.
        setToolTip(tip.isEmpty() ? QString() : QStringLiteral("<p style='white-space:pre'>") + tip.toHtmlEscaped()
                                                   + QStringLiteral("</p>"));
    }
}

void LibElemPreview::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!m_element)
        return;
    const QRectF bounds = m_element->getBounds2D();
    // The floor of 2 avoids dividing by zero for a flat element such as a straight line.
    const double width = std::max(bounds.width(), 2.0);
    const double height = std::max(bounds.height(), 2.0);
    // The tighter axis decides: 48 x 12 gives min(0.5, 2) = 0.5, a 24 x 6 picture with dx 0 and dy
    // 9.
    const double scale = std::min(ROOM / width, ROOM / height);
    // Centred along the axis that has room left.
    const double dx = (ROOM - width * scale) / 2.0;
    const double dy = (ROOM - height * scale) / 2.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Points pass these steps from last to first: bounds corner to the origin, scaling, then
    // centring inside the 2-pixel margin.
    painter.translate(dx + 2.0, dy + 2.0);
    painter.scale(scale, scale);
    painter.translate(-bounds.x(), -bounds.y());
    m_element->paint(painter);
}
