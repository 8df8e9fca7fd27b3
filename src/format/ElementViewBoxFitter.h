#pragma once

#include "format/PropertyMap.h"

#include <QTransform>

// The fitting of an element's "viewBox" into its "width" and "height" (each
// the view box's own when absent) by its "preserveAspectRatio", as
// ViewBoxFitter fits a box into a viewport.
class ElementViewBoxFitter
{
public:
    ElementViewBoxFitter() = delete;

    // The identity without a view box.
    static QTransform fitFor(const PropertyMap &properties);
};
