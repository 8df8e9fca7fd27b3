#pragma once

#include "xcomponent/ArrowStyle.h"
#include "xcomponent/Arrowhead.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// Arrowhead shapes by name, the ten predefined arrowheads of the style
// editors and preview images of arrow style sets.
class ArrowheadFactory
{
public:
    ArrowheadFactory() = delete;

    // An arrowhead of the named shape, length along the line and width
    // across it, pointing along +x with its tip (or centre) at (0, 0), which
    // is its anchor; no own stroke. Names, compared exactly: "circle",
    // "verbar", "slash", "arrow", "doublearrow", "triangle", "square"; any
    // other gives "arrow". An invalid colour is no own paint.
    static ArrowheadPtr createArrowhead(const QString &name, double length, double width, int fillMode,
                                        const QColor &fillPaint, int outlineMode,
                                        const QColor &outlinePaint);

    // The ten predefined arrowheads, made once and shared.
    static const QList<ArrowheadPtr> &getPredefinedArrowheads();
    // One style per predefined arrowhead, at the end (position 1, rotation 0).
    static QList<ArrowStyle> getPredefinedArrowStyles();
    // Two sets per predefined arrowhead i: entry 2i the end only, entry
    // 2i + 1 both ends (position 0 turned by pi, then position 1).
    static QList<QList<ArrowStyle>> getPredefinedStyleSets();

    // A width x height preview of styles on a black line across the middle,
    // margin away from the left and right edges, on a transparent image; a
    // null image for an empty set.
    static QImage createPreviewImage(const QList<ArrowStyle> &styles, int height, int width,
                                     double margin = 6.0);
    // A width x height image of the markers on a black line from 0 to
    // width - shortening across the middle, on a transparent image; a null
    // image for an empty set. A marker at position p sits at
    // p x (width - shortening), so that it lines up with a slider of that
    // width.
    static QImage renderMarkers(double shortening, int height, int width, const QList<ArrowStyle> &markers);
};
