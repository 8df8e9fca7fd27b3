/*
 * Stores paper size, area and orientation as given; the default's margins are 72 points (612 - 2 x
 * 72 = 468).
 */
#include "page/PageFormat.h"

PageFormat::PageFormat()
    : PageFormat(QSizeF(612, 792), QRectF(72, 72, 468, 648), PORTRAIT)
{
}

PageFormat::PageFormat(const QSizeF &paperSize, const QRectF &imageableArea, Orientation orientation)
    : m_paperSize(paperSize), m_imageableArea(imageableArea), m_orientation(orientation)
{
}
