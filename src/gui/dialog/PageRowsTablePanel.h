#pragma once

#include <QWidget>

class PageRowsTableModel;
class QTableView;

// A pages table of the export options over its model: rows 20 high, a
// header of 48 for the two-line names, the id and transition columns 136
// and 180 wide, and a visible part as wide as asked and as high as the
// rows up to 150. The tables put their cells' delegates on it.
class PageRowsTablePanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ROW_HEIGHT = 20;
    static constexpr int HEADER_HEIGHT = 48;
    static constexpr int MAX_VIEW_HEIGHT = 150;
    static constexpr int ID_WIDTH = 136;
    static constexpr int TRANSITION_WIDTH = 180;

    // The height of the visible rows for the number of pages.
    static int viewHeightFor(int pageCount);

    QTableView *getTable() const { return m_table; }

protected:
    // The model becomes the panel's; the id column is 1, the transition 2.
    PageRowsTablePanel(PageRowsTableModel *model, int viewWidth, QWidget *parent);

private:
    QTableView *m_table;
};
