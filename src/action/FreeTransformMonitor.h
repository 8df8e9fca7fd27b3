#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QCursor>
#include <QRectF>
#include <QString>

#include <memory>

class CMouseEvent;

// A handle operation on an element being edited after its creation: made
// for a press on one of the element's handles, it moves, resizes, rotates
// or skews the element while the pointer drags. The handles themselves are
// not built yet: createMonitor answers none for every press and cursorFor
// the default cursor.
class FreeTransformMonitor
{
public:
    virtual ~FreeTransformMonitor() = default;

    // The operation of the handle at (x, y) over the element; null when the
    // point is on no handle.
    static std::shared_ptr<FreeTransformMonitor> createMonitor(float x, float y, const XComponentPtr &element);
    // The cursor over (x, y) for an element with the bounds.
    static QCursor cursorFor(const QRectF &bounds, float x, float y);

    // Changes the element for the drag point.
    virtual void drag(const CMouseEvent &event) = 0;
    // Ends the operation on the element.
    virtual void finish(const XComponentPtr &element) = 0;
    // The record name: "Translate", "Resize", "Rotate" or "Skew".
    virtual QString getName() const = 0;
    // The element's bounds at the press.
    virtual QRectF getStartBounds() const = 0;
    // A copy of the element taken at the press.
    virtual XComponentPtr getStartCopy() const = 0;

protected:
    FreeTransformMonitor() = default;
    FreeTransformMonitor(const FreeTransformMonitor &) = default;
    FreeTransformMonitor &operator=(const FreeTransformMonitor &) = default;
};
