#pragma once

#include "gui/dialog/ColorCellGrid.h"

// The 48 colours picked last, newest first, in 4 rows of 12 cells drawn 20
// pixels from the left; all empty at start.
class RecentPalatte : public ColorCellGrid
{
    Q_OBJECT

public:
    explicit RecentPalatte(QWidget *parent = nullptr);

    // Shifts every colour one cell on (the last falls out) and puts `color`
    // in the first cell.
    void addColor(const QColor &color);
};
