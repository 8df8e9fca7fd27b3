#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class StateChangeNotifier;

// What a page needs of the canvas that shows it. While a page is attached,
// the canvas works on the page's own element list (SlideModel::getElements)
// and keeps the layer records, the layer tree, the repaint and the
// state-change notifications in step with it. The page holds its canvas
// without owning it; the canvas detaches the page before it goes away.
//
// View coordinates are page coordinates mapped as (p + origin offset) x zoom.
class PageCanvas
{
public:
    virtual ~PageCanvas() = default;

    // Adds the element to the page's list unless it is already there. With
    // keepLayer false the element first takes the layer shown alone, or else
    // the current layer. Counts it in its layer, notifies and repaints.
    virtual bool addElement(const XComponentPtr &element, bool keepLayer) = 0;
    virtual bool addElements(const XComponentList &elements, bool keepLayer) = 0;
    // Inserts the element at the index (clamped to the element count).
    virtual bool insertElement(const XComponentPtr &element, int index) = 0;
    // Replaces each old element by the new one of the same position; false
    // when the sizes differ.
    virtual bool replaceElements(const XComponentList &oldElements, const XComponentList &newElements) = 0;

    // One more (one fewer) element on the layer: the layer record is made
    // when missing, its count changed and its tree node refreshed.
    virtual void countIntoLayer(int layer) = 0;
    virtual void countOutOfLayer(int layer) = 0;
    // Sorts the page's list with the canvas's stable layer order.
    virtual void sortElements() = 0;

    virtual StateChangeNotifier &getStateChangeNotifier() = 0;

    // Repaints a rectangle in view coordinates; repaints everything.
    virtual void repaintView(const QRect &viewRect) = 0;
    virtual void repaintAll() = 0;

    virtual double getZoom() const = 0;
    virtual QPoint getOriginOffset() const = 0;

    // The document window takes the page dimension: canvas size and rulers.
    virtual void takePageDimension(const QSize &dimension) = 0;

protected:
    PageCanvas() = default;
    PageCanvas(const PageCanvas &) = default;
    PageCanvas &operator=(const PageCanvas &) = default;
};
