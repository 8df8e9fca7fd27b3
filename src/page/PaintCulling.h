#pragma once

#include <QRectF>

#include <optional>

class QPainter;
class XComponent;

// Leaves out of a paint the elements that cannot reach what the painter
// shows: the test is made before any work on the element, from the bounds
// the element keeps cached.
class PaintCulling
{
public:
    PaintCulling() = delete;

    // What the element may paint on the page: its repaint bounds widened by
    // its line width, so that no wide outline is cut.
    static QRectF paintedBounds(XComponent &element);
    // The page area the painter can reach, in its world coordinates: its
    // clip, else its device. None when the painter reaches all of
    // `pageArea` anyway (no test is worth making) or its transform has no
    // inverse.
    static std::optional<QRectF> visibleArea(const QPainter &graphics, const QRectF &pageArea);
    // Whether the element may paint into `area`.
    static bool reaches(XComponent &element, const QRectF &area);
};
