#pragma once

#include "action/ToolCursor.h"

#include <QRect>

// The handles around an element under edit, in the order they are tried:
// the corner squares, the middle bars, the edge strips, the outer rotation
// squares and the centre.
enum class TransformHandle {
    NorthWest,
    NorthEast,
    SouthWest,
    SouthEast,
    TopBar,
    RightBar,
    LeftBar,
    BottomBar,
    TopStrip,
    BottomStrip,
    LeftStrip,
    RightStrip,
    OuterNorthWest,
    OuterNorthEast,
    OuterSouthWest,
    OuterSouthEast,
    Centre,
    None,
};

// The figures of the handles, laid out around an element's integer bounds
// (x, y, w, h) with the integer halves w/2 and h/2: 6 x 6 squares on the
// corners, 24-long bars across the middles of the sides, 6-wide strips along
// the sides, 6 x 6 rotation squares off the corners, and the centre, which
// takes the points less than 5 away from (x + w / 2, y + h / 2) along either
// axis, in floating point. A rectangle holds the points with
// left <= px < left + width and top <= py < top + height.
class TransformHandles
{
public:
    TransformHandles() = delete;

    // The first handle, in the order of TransformHandle, under (x, y).
    static TransformHandle handleAt(const QRect &bounds, int x, int y);
    // The rectangle of a handle; an empty one for the centre and none.
    static QRect figure(TransformHandle handle, const QRect &bounds);
    // The cursor shown over a handle.
    static ToolCursor cursorOf(TransformHandle handle);

    static bool isCorner(TransformHandle handle);
    static bool isBar(TransformHandle handle);
    static bool isStrip(TransformHandle handle);
    static bool isOuter(TransformHandle handle);
};
