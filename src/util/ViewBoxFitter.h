#pragma once

#include <QRectF>
#include <QString>
#include <QTransform>

// Fits a view box into a viewport as SVG's "preserveAspectRatio" says: an
// optional "defer", the alignment ("xMidYMid" by default, any case), then
// "slice" or meet. "none" scales each axis on its own; any other alignment
// scales both by one factor and places the box by the alignment. The
// content is moved by minus the view box corner (and the alignment offset)
// first, then scaled. The fitting of an element's own attributes is
// ElementViewBoxFitter's.
class ViewBoxFitter
{
public:
    ViewBoxFitter() = delete;

    // A viewport side that is not above 0 counts as the view box's own.
    static QTransform fit(const QRectF &viewBox, double viewportWidth, double viewportHeight,
                          const QString &preserveAspectRatio);
};
