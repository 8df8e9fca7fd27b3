#pragma once

#include "util/GeneralPath.h"

#include <QRectF>

// The line geometry of the predefined line patterns, one tile of it. A
// square tile is as many spacings as fit the base size of 48 rounded up
// (spacing below 1 taken as 1); lines run past the tile's edges by a margin
// of floor(line width / 2 + 1.5), and each tile holds, beyond its edges,
// exactly the lines of its neighbours, so the tiles join without seams.
//
// Styles: 0 diagonal lines one way, 1 the other way, 2 both; 3 horizontal
// and 4 vertical lines at spacing / 2 + k x spacing, 5 both; 6 a vertical
// wave of quadratic curves on a tile spacing wide and two spacings high;
// 7 bricks of length floor(0.7 x spacing + 0.5) in rows one spacing high,
// the joints offset by half a brick every other row, on a tile two bricks
// wide and two rows high. Any other style is style 0.
class PredefinedPatternGeometry
{
public:
    PredefinedPatternGeometry() = delete;

    static constexpr int BASE_SIZE = 48;
    static constexpr int STYLE_COUNT = 8;

    // The style drawn for `style` (0 for one outside 0..7).
    static int effectiveStyle(int style);
    // The spacing used for `spacing` (at least 1).
    static int effectiveSpacing(int spacing);
    // ceil(48 / spacing).
    static int tileCount(int spacing);
    // spacing x tileCount.
    static int tileSide(int spacing);
    static int brickLength(int spacing);
    static int margin(float lineWidth);
    // The tile rectangle, at (0, 0).
    static QRectF tileRect(int style, int spacing);
    // The lines of one tile (open sub-paths).
    static GeneralPath linePath(int style, int spacing, float lineWidth);
};
