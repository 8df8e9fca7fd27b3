#pragma once

#include "format/PropertyMap.h"

#include <QRectF>
#include <QString>
#include <QTransform>

// Fits a view box into a viewport as SVG's "preserveAspectRatio" says: an
// optional "defer", the alignment ("xMidYMid" by default, any case), then
// "slice" or meet. "none" scales each axis on its own; any other alignment
// scales both by one factor and places the box by the alignment. The
// content is moved by minus the view box corner (and the alignment offset)
// first, then scaled.
class ViewBoxFitter
{
public:
    ViewBoxFitter() = delete;

    // A viewport side that is not above 0 counts as the view box's own.
    static QTransform fit(const QRectF &viewBox, double viewportWidth, double viewportHeight,
                          const QString &preserveAspectRatio);

    // The fitting of an element's "viewBox" into its "width" and "height"
    // (each the view box's own when absent) by its "preserveAspectRatio";
    // the identity without a view box.
    static QTransform fitFor(const PropertyMap &properties);
};
