#pragma once

#include "gui/dialog/ColorCellGrid.h"

// The 216 web colours in 6 rows of 36 cells drawn 40 pixels from the left:
// the cell in row r and column c is (51 (c / 6), 51 (c mod 6), 51 r).
class WebPalatte : public ColorCellGrid
{
    Q_OBJECT

public:
    explicit WebPalatte(QWidget *parent = nullptr);
};
