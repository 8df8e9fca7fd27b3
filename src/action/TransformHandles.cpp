/*
 * Lays out the handles around an element's bounds, finds the one under a point and names its
 * cursor. handleAt tries the rectangles from figure() in a fixed order and turns to the centre
 * only when none holds the point. The examples below use bounds at (100, 50), 80 wide and 40 high.
 */
#include "action/TransformHandles.h"

#include <cmath>

namespace {

// Handle squares and the thickness of bars and strips.
constexpr int side = 6;
// Shifts a figure back by half its thickness, so that it straddles the edge or corner it belongs
// to.
constexpr int half = side / 2;
constexpr int barLength = 24;
// How far the rotation squares stand off the corners.
constexpr int outerOffset = 9;
// Measured along each axis separately, so the centre's area is a square and not a circle.
constexpr double centreReach = 5.0;

// The order settles overlaps, since the first hit wins. The strips run beneath the corner squares
// and the bars, so they must come after them; placed earlier, they would take points that belong
// to those handles.
constexpr TransformHandle figureOrder[] = {
    TransformHandle::NorthWest,      TransformHandle::NorthEast,      TransformHandle::SouthWest,
    TransformHandle::SouthEast,      TransformHandle::TopBar,         TransformHandle::RightBar,
    TransformHandle::LeftBar,        TransformHandle::BottomBar,      TransformHandle::TopStrip,
    TransformHandle::BottomStrip,    TransformHandle::LeftStrip,      TransformHandle::RightStrip,
    TransformHandle::OuterNorthWest, TransformHandle::OuterNorthEast, TransformHandle::OuterSouthWest,
    TransformHandle::OuterSouthEast,
};

// The right and bottom edges left out (QRect::contains takes them in).
bool holds(const QRect &rect, int x, int y)
{
    // With the far edges left out, figures that touch share no point: a square from x = 97 with
    // width 6 ends at 102, and 103 belongs to its neighbour. A rectangle of no width or height
    // holds nothing.
    return rect.x() <= x && x < rect.x() + rect.width() && rect.y() <= y && y < rect.y() + rect.height();
}

// The halves are real numbers here, unlike in figure(). For x = 0 and a width of 25 the middle is
// 12.5, so the columns 8 to 17 count.
bool inCentre(const QRect &bounds, int x, int y)
{
    return std::fabs(x - (bounds.x() + bounds.width() / 2.0)) < centreReach
        && std::fabs(y - (bounds.y() + bounds.height() / 2.0)) < centreReach;
}

} // namespace

QRect TransformHandles::figure(TransformHandle handle, const QRect &bounds)
{
    const int x = bounds.x();
    const int y = bounds.y();
    const int w = bounds.width();
    const int h = bounds.height();
    // The bar is centred on the side: 100 + 40 - 12 = 128, so it covers the columns 128 to 151. On
    // a side shorter than the bar it sticks out at both ends.
    const int midX = x + w / 2 - barLength / 2;
    const int midY = y + h / 2 - barLength / 2;
    switch (handle) {
    case TransformHandle::NorthWest:
        // Covers 97 to 102 across and 47 to 52 down, around the corner at (100, 50).
        return QRect(x - half, y - half, side, side);
    case TransformHandle::NorthEast:
        return QRect(x + w - half, y - half, side, side);
    case TransformHandle::SouthWest:
        return QRect(x - half, y + h - half, side, side);
    case TransformHandle::SouthEast:
        return QRect(x + w - half, y + h - half, side, side);
    case TransformHandle::TopBar:
        return QRect(midX, y - half, barLength, side);
    case TransformHandle::RightBar:
        return QRect(x + w - half, midY, side, barLength);
    case TransformHandle::LeftBar:
        return QRect(x - half, midY, side, barLength);
    case TransformHandle::BottomBar:
        return QRect(midX, y + h - half, barLength, side);
    case TransformHandle::TopStrip:
        // Starts at the left corner square and is as long as the side, so it covers 97 to 176 and
        // stops where the right corner square begins at 177.
        return QRect(x - half, y - half, w, side);
    case TransformHandle::BottomStrip:
        return QRect(x - half, y + h - half, w, side);
    case TransformHandle::LeftStrip:
        return QRect(x - half, y - half, side, h);
    case TransformHandle::RightStrip:
        return QRect(x + w - half, y - half, side, h);
    case TransformHandle::OuterNorthWest:
        // Covers 91 to 96 across, directly beside the corner square that begins at 97, without
        // overlapping it.
        return QRect(x - outerOffset, y - outerOffset, side, side);
    case TransformHandle::OuterNorthEast:
        // On the far sides the offset is only half a square, because the corner square ends there:
        // 100 + 80 + 3 = 183, just after its last column 182.
        return QRect(x + w + half, y - outerOffset, side, side);
    case TransformHandle::OuterSouthWest:
        return QRect(x - outerOffset, y + h + half, side, side);
    case TransformHandle::OuterSouthEast:
        return QRect(x + w + half, y + h + half, side, side);
    case TransformHandle::Centre:
    case TransformHandle::None:
        break;
    }
    // The empty rectangle holds no point, so handleAt could never find these two through figure().
    return QRect();
}

// (98, 48) hits the north-west square, (110, 48) misses the corners and bars and falls on the top
// strip, and (140, 70) reaches the centre. On a very small element the figures cover the middle:
// with bounds of 6 x 6 at (0, 0), the point (3, 3) gives the south-east corner.
TransformHandle TransformHandles::handleAt(const QRect &bounds, int x, int y)
{
    for (const TransformHandle handle : figureOrder) {
        if (holds(figure(handle, bounds), x, y))
            return handle;
    }
    return inCentre(bounds, x, y) ? TransformHandle::Centre : TransformHandle::None;
}

// Opposite corners share a diagonal cursor and opposite sides share a straight or skew one, while
// each rotation square has its own. The top and bottom strips show the horizontal skew, which
// matches the axis ShearTransformMonitor picks for them.
ToolCursor TransformHandles::cursorOf(TransformHandle handle)
{
    switch (handle) {
    case TransformHandle::NorthWest:
    case TransformHandle::SouthEast:
        return ToolCursor::SizeFDiag;
    case TransformHandle::NorthEast:
    case TransformHandle::SouthWest:
        return ToolCursor::SizeBDiag;
    case TransformHandle::TopBar:
    case TransformHandle::BottomBar:
        return ToolCursor::SizeVer;
    case TransformHandle::RightBar:
    case TransformHandle::LeftBar:
        return ToolCursor::SizeHor;
    case TransformHandle::TopStrip:
    case TransformHandle::BottomStrip:
        return ToolCursor::HorizontalSkew;
    case TransformHandle::LeftStrip:
    case TransformHandle::RightStrip:
        return ToolCursor::VerticalSkew;
    case TransformHandle::OuterNorthWest:
        return ToolCursor::NwRotate;
    case TransformHandle::OuterNorthEast:
        return ToolCursor::NeRotate;
    case TransformHandle::OuterSouthWest:
        return ToolCursor::SwRotate;
    case TransformHandle::OuterSouthEast:
        return ToolCursor::SeRotate;
    case TransformHandle::Centre:
        return ToolCursor::SizeAll;
    case TransformHandle::None:
        break;
    }
    return ToolCursor::Arrow;
}

bool TransformHandles::isCorner(TransformHandle handle)
{
    // This and the next three tests compare positions in the enum, so each group must stay
    // contiguous, with the named handles at its ends. A handle inserted inside a group joins it
    // without any change here.
    return handle >= TransformHandle::NorthWest && handle <= TransformHandle::SouthEast;
}

bool TransformHandles::isBar(TransformHandle handle)
{
    return handle >= TransformHandle::TopBar && handle <= TransformHandle::BottomBar;
}

bool TransformHandles::isStrip(TransformHandle handle)
{
    return handle >= TransformHandle::TopStrip && handle <= TransformHandle::RightStrip;
}

bool TransformHandles::isOuter(TransformHandle handle)
{
    return handle >= TransformHandle::OuterNorthWest && handle <= TransformHandle::OuterSouthEast;
}
