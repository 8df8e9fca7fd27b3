#pragma once

#include <QMenu>

class QLabel;
class QSpinBox;

// The small popup in which the user sets the grid spacing of the document
// window: the label "grid size" and a spinner from 2 to 720. Each committed
// change of the spinner becomes the popup's grid size and is announced with
// gridSizeChanged, the popup's "GridSizeChanged" property change.
class GridSizePopup : public QMenu
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_GRID_SIZE = 2;
    static constexpr int MAXIMUM_GRID_SIZE = 720;

    explicit GridSizePopup(int gridSize, QWidget *parent = nullptr);

    int getGridSize() const { return m_gridSize; }
    QLabel *getLabel() const { return m_label; }
    QSpinBox *getSpinner() const { return m_spinner; }

signals:
    void gridSizeChanged(int gridSize);

private:
    void spinnerChanged(int value);

    int m_gridSize;
    QLabel *m_label = nullptr;
    QSpinBox *m_spinner = nullptr;
};
