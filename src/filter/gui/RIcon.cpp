/*
 * Paints an image around the middle of a component, with an offset that depends on the image's
 * source.
 */
#include "filter/gui/RIcon.h"

#include <QPainter>
#include <QWidget>

RIcon::RIcon(const QImage &image, Source source) : m_image(image), m_source(source) {}

void RIcon::paint(const QWidget &component, QPainter &graphics, int x, int y) const
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (m_image.isNull())
        return;
    const double k = m_source == Source::Buffered ? bufferedFactor : 1.0;
    // For a component 300 wide and an image 200 wide, tx is 61.7 when buffered and 50 when from a
    // file.
    const double tx = (component.width() - k * m_image.width()) / 2.0;
    const double ty = (component.height() - k * m_image.height()) / 2.0;
    graphics.save();
    graphics.translate(tx, ty);
    graphics.drawImage(QPointF(0, 0), m_image);
    graphics.restore();
}
