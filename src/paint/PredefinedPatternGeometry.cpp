#include "paint/PredefinedPatternGeometry.h"

#include "util/MathUtil.h"

#include <cmath>

namespace {

void addLine(GeneralPath &path, double x1, double y1, double x2, double y2)
{
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
}

// How many spacings beyond the tile a line may still reach into it.
int reach(int spacing, int margin)
{
    return margin / spacing + 1;
}

// The diagonals x - y = c (falling) or x + y = c (rising) at steps of the
// spacing that come within the margin of the tile, each cut to the tile
// grown by the margin.
void addDiagonals(GeneralPath &path, int spacing, int side, int margin, bool falling)
{
    const double low = -margin;
    const double high = side + margin;
    // c runs over -side..side (falling) or 0..2 side (rising) on the tile.
    const int reachSteps = reach(spacing, margin);
    const int count = side / spacing;
    const int first = falling ? -count - reachSteps : -reachSteps;
    const int last = falling ? count + reachSteps : 2 * count + reachSteps;
    for (int k = first; k <= last; ++k) {
        const double c = double(k) * spacing;
        // The y range over which x stays within low..high as well.
        const double top = falling ? std::max(low, low - c) : std::max(low, c - high);
        const double bottom = falling ? std::min(high, high - c) : std::min(high, c - low);
        if (!(bottom > top))
            continue;
        if (falling)
            addLine(path, top + c, top, bottom + c, bottom);
        else
            addLine(path, c - top, top, c - bottom, bottom);
    }
}

void addStraights(GeneralPath &path, int spacing, int side, int margin, bool horizontal)
{
    const int count = side / spacing;
    const int extra = reach(spacing, margin);
    for (int k = -extra; k < count + extra; ++k) {
        const double at = spacing / 2.0 + double(k) * spacing;
        if (horizontal)
            addLine(path, -margin, at, side + margin, at);
        else
            addLine(path, at, -margin, at, side + margin);
    }
}

// A wave down the middle of each column: half-periods of one spacing,
// drawn from one half-period above the tile to one below it, for the
// column and its two neighbours.
void addWaves(GeneralPath &path, int spacing, int margin)
{
    const double s = spacing;
    const int extra = reach(spacing, margin);
    for (int column = -extra; column <= extra; ++column) {
        const double middle = s / 2.0 + column * s;
        const int halves = 4 + 2 * extra;
        double y = -s * (1 + extra);
        path.moveTo(middle, y);
        for (int i = 0; i < halves; ++i) {
            // Even half-periods (counted from the tile's top) bulge right.
            const bool right = MathUtil::roundToLong(y / s) % 2 == 0;
            path.quadTo(middle + (right ? s / 2.0 : -s / 2.0), y + s / 2.0, middle, y + s);
            y += s;
        }
    }
}

void addBricks(GeneralPath &path, int spacing, int margin)
{
    const double s = spacing;
    const double brick = PredefinedPatternGeometry::brickLength(spacing);
    const double width = 2.0 * brick;
    for (int row = 0; row <= 2; ++row)
        addLine(path, -margin, row * s, width + margin, row * s);
    for (int i = 0; i <= 2; ++i)
        addLine(path, i * brick, 0.0, i * brick, s);
    for (int i = 0; i < 2; ++i)
        addLine(path, brick / 2.0 + i * brick, s, brick / 2.0 + i * brick, 2.0 * s);
}

} // namespace

int PredefinedPatternGeometry::effectiveStyle(int style)
{
    return style >= 0 && style < STYLE_COUNT ? style : 0;
}

int PredefinedPatternGeometry::effectiveSpacing(int spacing)
{
    return std::max(1, spacing);
}

int PredefinedPatternGeometry::tileCount(int spacing)
{
    const int s = effectiveSpacing(spacing);
    return (BASE_SIZE + s - 1) / s;
}

int PredefinedPatternGeometry::tileSide(int spacing)
{
    return effectiveSpacing(spacing) * tileCount(spacing);
}

int PredefinedPatternGeometry::brickLength(int spacing)
{
    return std::max(1, MathUtil::roundToInt(0.7 * effectiveSpacing(spacing)));
}

int PredefinedPatternGeometry::margin(float lineWidth)
{
    const double width = std::isfinite(lineWidth) && lineWidth > 0.0f ? lineWidth : 0.0;
    return MathUtil::toInt(std::floor(width / 2.0 + 1.5));
}

QRectF PredefinedPatternGeometry::tileRect(int style, int spacing)
{
    const int s = effectiveSpacing(spacing);
    switch (effectiveStyle(style)) {
    case 6:
        return QRectF(0, 0, s, 2 * s);
    case 7:
        return QRectF(0, 0, 2 * brickLength(s), 2 * s);
    default:
        return QRectF(0, 0, tileSide(s), tileSide(s));
    }
}

GeneralPath PredefinedPatternGeometry::linePath(int style, int spacing, float lineWidth)
{
    const int s = effectiveSpacing(spacing);
    const int side = tileSide(s);
    const int m = margin(lineWidth);
    GeneralPath path(GeneralPath::WIND_NON_ZERO);
    switch (effectiveStyle(style)) {
    case 0:
        addDiagonals(path, s, side, m, true);
        break;
    case 1:
        addDiagonals(path, s, side, m, false);
        break;
    case 2:
        addDiagonals(path, s, side, m, true);
        addDiagonals(path, s, side, m, false);
        break;
    case 3:
        addStraights(path, s, side, m, true);
        break;
    case 4:
        addStraights(path, s, side, m, false);
        break;
    case 5:
        addStraights(path, s, side, m, true);
        addStraights(path, s, side, m, false);
        break;
    case 6:
        addWaves(path, s, m);
        break;
    case 7:
        addBricks(path, s, m);
        break;
    default:
        break;
    }
    return path;
}
