#pragma once

#include "gui/dialog/ColorCellGrid.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QSlider>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Helpers of the paint chooser tests: widgets by object name, clicks on
// palette cells and slider drags as the user makes them.
namespace chooser_test {

template <typename T>
T *child(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The middle of cell (row, column) of the grid.
inline QPoint cellCentre(const ColorCellGrid &grid, int row, int column)
{
    return {grid.leftOffset() + ColorCellGrid::cellSize * column + 3, ColorCellGrid::cellSize * row + 3};
}

inline void clickAt(QWidget *widget, QPoint point)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
}

inline QList<QColor> colorsOf(const ColorCellGrid &grid)
{
    QList<QColor> colors;
    for (int i = 0; i < grid.columnCount() * grid.rowCount(); ++i)
        colors.append(grid.colorAt(i));
    return colors;
}

// Presses the slider's handle, moves it in steps to the slider's far end and
// releases it there.
void dragToEnd(QSlider *slider);

} // namespace chooser_test
