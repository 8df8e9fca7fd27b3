/*
 * Fills the inherited colour grid once, at construction.
 */
#include "gui/dialog/WebPalatte.h"

namespace {
constexpr int columns = 36;
constexpr int rows = 6;
constexpr int step = 51;
} // namespace

WebPalatte::WebPalatte(QWidget *parent)
    : ColorCellGrid(columns, rows, 40, QSize(362, 62), parent)
{
    for (int r = 0; r < rows; ++r) {
        // Row 1, column 9 is index 45 and gets (51, 153, 51).
        for (int c = 0; c < columns; ++c)
            setColorAt(r * columns + c, QColor(step * (c / 6), step * (c % 6), step * r));
    }
}
