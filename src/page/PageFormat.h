#pragma once

#include <QRectF>
#include <QSizeF>

// The paper a page is printed on, in points: the paper size, the imageable
// area and the orientation. A plain value; unlike QPageLayout it keeps an
// imageable area that need not fit the paper and a reverse landscape
// orientation, so it is mapped to Qt only when printing.
class PageFormat
{
public:
    enum Orientation { PORTRAIT, LANDSCAPE, REVERSE_LANDSCAPE };

    // Letter: 612 x 792 points, imageable (72, 72, 468, 648), portrait.
    PageFormat();
    PageFormat(const QSizeF &paperSize, const QRectF &imageableArea, Orientation orientation);

    const QSizeF &getPaperSize() const { return m_paperSize; }
    double getPaperWidth() const { return m_paperSize.width(); }
    double getPaperHeight() const { return m_paperSize.height(); }
    void setPaperSize(const QSizeF &size) { m_paperSize = size; }
    const QRectF &getImageableArea() const { return m_imageableArea; }
    void setImageableArea(const QRectF &area) { m_imageableArea = area; }
    Orientation getOrientation() const { return m_orientation; }
    // The page as a printable sees it: the paper turned by the orientation
    // (a landscape page of letter paper is 792 wide and 612 high).
    double getWidth() const { return m_orientation == PORTRAIT ? m_paperSize.width() : m_paperSize.height(); }
    double getHeight() const { return m_orientation == PORTRAIT ? m_paperSize.height() : m_paperSize.width(); }
    QSizeF getSize() const { return QSizeF(getWidth(), getHeight()); }
    void setOrientation(Orientation orientation) { m_orientation = orientation; }

    bool operator==(const PageFormat &other) const = default;

private:
    QSizeF m_paperSize;
    QRectF m_imageableArea;
    Orientation m_orientation = PORTRAIT;
};
