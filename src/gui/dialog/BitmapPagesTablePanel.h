#pragma once

#include "page/PresentationModel.h"

#include <QWidget>

class BitmapPagesTableModel;
class QTableView;

// The pages table of the bitmap export options: the table over a
// BitmapPagesTableModel of the presentation, its id and duration cells with
// their tooltips, its paint and stroke cells.
class BitmapPagesTablePanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ROW_HEIGHT = 20;
    static constexpr int HEADER_HEIGHT = 48;
    static constexpr int VIEW_WIDTH = 550;
    static constexpr int MAX_VIEW_HEIGHT = 150;

    explicit BitmapPagesTablePanel(const PresentationModelPtr &presentation, QWidget *parent = nullptr);

    BitmapPagesTableModel *getModel() const { return m_model; }
    QTableView *getTable() const { return m_table; }

private:
    BitmapPagesTableModel *m_model;
    QTableView *m_table;
};
