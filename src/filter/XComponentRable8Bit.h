#pragma once

#include "filter/XComponentRed8Bit.h"

#include <QRectF>
#include <QTransform>

class QPainter;
class XComponent;

// The source graphic of a filter: an element as a renderable image. Without
// useLocalSpace it is the element as painted on the page; with it, the
// element in its own coordinates (its transform cancelled), for kinds that
// keep their transform apart from their geometry.
//
// It keeps its last rendering: a request with the same bounds and the same
// linear part of the device transform reuses it when the translations are
// equal, and reuses it shifted when they differ by whole device pixels.
// The element must outlive the object.
class XComponentRable8Bit
{
public:
    explicit XComponentRable8Bit(XComponent &element, bool useLocalSpace = false);

    XComponent &getElement() const { return m_element; }
    bool isUseLocalSpace() const { return m_useLocalSpace; }
    // A rendering depends on nothing but its arguments and the element.
    bool isDynamic() const { return false; }

    // With useLocalSpace the element's local bounds, else its integer hit
    // bounds on the page; empty when the element has none.
    QRectF getBounds2D() const;

    // Paints the element (clip and content) onto the painter; always done.
    bool paintRable(QPainter &painter) const;

    // The element rendered through deviceTransform over the device pixels
    // that cover bounds (given in the space of getBounds2D). Null when the
    // bounds have no width or height (the kept rendering is then dropped),
    // are not finite or too large, or the element transform is singular with
    // useLocalSpace.
    XComponentRed8BitPtr createRendering(const QTransform &deviceTransform, const QRectF &bounds);

private:
    XComponent &m_element;
    bool m_useLocalSpace;
    XComponentRed8BitPtr m_cached;
    QRectF m_cachedBounds;
};
