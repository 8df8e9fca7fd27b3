#pragma once

#include "page/Printable.h"
#include "xcomponent/XComponentPtr.h"

#include <QRect>

// One element as the only content of a print page: the element is painted
// at its own place, a unit of the page being a point, so an element whose
// bounds start at (0, 0) stands in the top left corner of the paper. It
// reads the live element: print it on the GUI thread.
class ElementPagePainter : public Printable
{
public:
    ElementPagePainter(const XComponentPtr &element, const QRect &bounds);

    const XComponentPtr &getElement() const { return m_element; }
    const QRect &getBounds() const { return m_bounds; }

    // Paints the element, clipped to its bounds; a book page other than 0 or
    // a missing element paints nothing.
    void print(QPainter &graphics, const PageFormat &format, int pageIndex) override;

private:
    XComponentPtr m_element;
    QRect m_bounds;
};
