#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QRectF>

// The page on which a recorded change happened, as the undo records see it.
// The page model implements it; records keep it as a std::weak_ptr and compare
// it by identity (a page defines no equality). Areas are in page coordinates.
class UndoObserver
{
public:
    virtual ~UndoObserver() = default;

    // Puts the element into the object list at the index, clamped into the
    // list; false for a null element.
    virtual bool insertObject(const XComponentPtr &object, int index) = 0;
    // Appends the element when it is not on the page yet; with keepLayer false
    // it goes onto the canvas's current layer. True when it was added.
    virtual bool addObject(const XComponentPtr &object, bool keepLayer) = 0;
    // As addObject(object, false).
    virtual bool addObject(const XComponentPtr &object) = 0;
    virtual void repaintArea(const QRectF &area) = 0;
    // Each old element on the page is replaced, at its own position, by the new
    // element of the same index; false when the lengths differ.
    virtual bool exchangeObjects(const XComponentList &oldObjects, const XComponentList &newObjects) = 0;
    virtual bool insertObjects(const XComponentList &objects, int index) = 0;
    virtual bool addObjects(const XComponentList &objects, bool keepLayer) = 0;
    virtual void repaintAll() = 0;
    // Removes the element and returns the index it had; -2 when it was not on
    // the page (or null).
    virtual int removeObject(const XComponentPtr &object) = 0;
    virtual void repaintRegion(const QRectF &area) = 0;
    virtual bool removeObjects(const XComponentList &objects) = 0;

protected:
    UndoObserver() = default;
    UndoObserver(const UndoObserver &) = default;
    UndoObserver &operator=(const UndoObserver &) = default;
};
