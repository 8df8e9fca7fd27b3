#include "page/PicturePrintable.h"

#include <QPainter>

std::shared_ptr<PicturePrintable> PicturePrintable::record(Printable &source, const PageFormat &format,
                                                           int pageIndex)
{
    std::shared_ptr<PicturePrintable> recorded(new PicturePrintable());
    QPainter graphics(&recorded->m_picture);
    source.print(graphics, format, pageIndex);
    graphics.end();
    return recorded;
}

void PicturePrintable::print(QPainter &graphics, const PageFormat &format, int pageIndex)
{
    Q_UNUSED(format)
    Q_UNUSED(pageIndex)
    QPaintDevice *device = graphics.device();
    if (!device)
        return;
    graphics.save();
    // A picture plays scaled from its own resolution to the device's;
    // the printable paints in the painter's units, whatever the device.
    graphics.scale(qreal(m_picture.logicalDpiX()) / device->logicalDpiX(),
                   qreal(m_picture.logicalDpiY()) / device->logicalDpiY());
    m_picture.play(&graphics);
    graphics.restore();
}
