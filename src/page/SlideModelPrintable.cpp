/*
 * Places a page on paper and paints it, directly or by way of an image. print() takes the painter
 * from device units to paper points and then to page units, narrowing the clip at each stage, and
 * hands over to paintPage or paintPageThroughImage. The image route calls paintPage as well, so
 * both share the background rule and the quality hints. Painter changes are undone by save and
 * restore pairs.
 */
#include "page/SlideModelPrintable.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

namespace {

constexpr double POINTS_PER_INCH = 72.0;

const QColor &defaultBackgroundColor()
{
    static const QColor white(Qt::white);
    return white;
}

// A printer's painter works in its dots; everything else is painted one
// point a device unit.
void scaleToPoints(QPainter &graphics)
{
    const QPaintDevice *device = graphics.device();
    if (!device || device->devType() != QInternal::Printer)
        return;
    // At 600 dots an inch the factor is 600 / 72, so one point covers about 8.33 dots.
    graphics.scale(device->logicalDpiX() / POINTS_PER_INCH, device->logicalDpiY() / POINTS_PER_INCH);
}

} // namespace

SlideModelPrintable::SlideModelPrintable(const SlideModelPtr &page)
    : SlideModelPrintable(page, QRectF())
{
}

SlideModelPrintable::SlideModelPrintable(const SlideModelPtr &page, const QRectF &region)
    : m_page(page), m_region(region)
{
}

void SlideModelPrintable::print(QPainter &graphics, const PageFormat &format, int pageIndex)
{
    Q_UNUSED(pageIndex)
    const std::lock_guard<std::mutex> lock(m_printing);
    if (!m_page)
        return;
    graphics.save();
    scaleToPoints(graphics);
    const double paperWidth = format.getWidth();
    const double paperHeight = format.getHeight();
    // Set before the translation, while coordinates still count paper points from the corner.
    // Intersecting keeps a clip the caller has already set.
    graphics.setClipRect(QRectF(0, 0, qRound(paperWidth), qRound(paperHeight)), Qt::IntersectClip);

    const bool hasRegion = !m_region.isEmpty();
    const QSizeF printed = hasRegion ? m_region.size() : QSizeF(m_page->getWidth(), m_page->getHeight());
    // An 800 x 600 page measures 600 x 450 points; on 612 x 792 paper it starts at (6, 171). For
    // an area larger than the paper the offset is negative, and the paper clip trims both sides
    // equally.
    const double dx = (paperWidth - printed.width() * POINTS_PER_UNIT) * 0.5;
    const double dy = (paperHeight - printed.height() * POINTS_PER_UNIT) * 0.5;
    graphics.translate(dx, dy);
    graphics.scale(POINTS_PER_UNIT, POINTS_PER_UNIT);
    // Moves the region's top left corner, not the page's, to the centred origin.
    if (hasRegion)
        graphics.translate(-m_region.x(), -m_region.y());
    graphics.setClipRect(hasRegion ? m_region : QRectF(0, 0, m_page->getWidth(), m_page->getHeight()),
                         Qt::IntersectClip);

    if (m_throughImage)
        paintPageThroughImage(graphics, *m_page);
    else
        paintPage(graphics, *m_page);
    graphics.restore();
}

void SlideModelPrintable::paintPage(QPainter &graphics, SlideModel &page) const
{
    graphics.save();
    setQualityHints(graphics, page);
    if (page.getBackgroundColor() != defaultBackgroundColor())
        graphics.fillRect(QRectF(0, 0, page.getWidth(), page.getHeight()), page.getBackgroundColor());
    // The background, the visible elements the clip reaches and the border
    // with its stroke control.
    page.paintContents(graphics);
    graphics.restore();
}

void SlideModelPrintable::paintPageThroughImage(QPainter &graphics, SlideModel &page) const
{
    const int width = qMax(page.getWidth(), 1);
    const int height = qMax(page.getHeight(), 1);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    // A new QImage holds uninitialised pixels, and paintPage doesn't fill the default white, so
    // the white has to come from here.
    image.fill(Qt::white);
    {
        // The inner block ends this painter before the image is drawn. It carries no region clip:
        // the whole page is painted, and the target painter's clip cuts the result.
        QPainter imageGraphics(&image);
        imageGraphics.setRenderHint(QPainter::Antialiasing);
        imageGraphics.setRenderHint(QPainter::SmoothPixmapTransform);
        imageGraphics.setRenderHint(QPainter::TextAntialiasing);
        paintPage(imageGraphics, page);
    }
    graphics.drawImage(QPointF(0, 0), image);
}

void SlideModelPrintable::setQualityHints(QPainter &graphics, const SlideModel &page) const
{
    // Only ever switched on: a painter set up for quality stays so.
    if (!m_fastPrint || page.isAntialiased()) {
        graphics.setRenderHint(QPainter::Antialiasing);
        graphics.setRenderHint(QPainter::TextAntialiasing);
    }
    if (!m_fastPrint)
        graphics.setRenderHint(QPainter::SmoothPixmapTransform);
}
