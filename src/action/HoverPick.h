#pragma once

#include "xcomponent/XComponent.h"
#include "xcomponent/XComponentPtr.h"

#include <QRect>

// The topmost object of `objects` (in paint order) under the page point
// (x, y) that `accepts` takes, passing over `current`. While there is a
// current target, an object under the point replaces it only when the
// point lies outside the target's hit bounds or the object's hit bounds lie
// wholly inside them: a small object on a large one can be reached, and the
// target is not lost to what lies under it. None when nothing qualifies.
template <typename Accepts>
XComponentPtr pickOverTarget(const XComponentList &objects, const XComponentPtr &current, int x, int y,
                             Accepts accepts)
{
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        const XComponentPtr &object = objects.at(i);
        if (!object || object == current || !accepts(object) || !object->intersectsPoint(x, y))
            continue;
        if (!current)
            return object;
        const QRect targetBounds = current->getHitBounds();
        if (!targetBounds.contains(x, y) || targetBounds.contains(object->getHitBounds()))
            return object;
    }
    return nullptr;
}
