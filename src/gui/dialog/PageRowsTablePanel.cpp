#include "gui/dialog/PageRowsTablePanel.h"

#include "gui/dialog/PageRowsTableModel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int NUMBER_WIDTH = 24;
constexpr int ID_COLUMN = 1;
constexpr int TRANSITION_COLUMN = 2;

} // namespace

int PageRowsTablePanel::viewHeightFor(int pageCount)
{
    return std::min(ROW_HEIGHT * pageCount + ROW_HEIGHT, MAX_VIEW_HEIGHT);
}

PageRowsTablePanel::PageRowsTablePanel(PageRowsTableModel *model, int viewWidth, QWidget *parent)
    : QWidget(parent), m_table(new QTableView(this))
{
    model->setParent(this);
    model->setMessageOwner(this);
    m_table->setModel(model);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    QHeaderView *header = m_table->horizontalHeader();
    header->setFixedHeight(HEADER_HEIGHT);
    header->setMinimumSectionSize(NUMBER_WIDTH);
    // The narrow columns' two-line names fit in a smaller type.
    QFont small = header->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    header->setFont(small);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The number, id and transition columns keep their widths, the others
    // share what is left of the visible width.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(ID_COLUMN, QHeaderView::Fixed);
    header->setSectionResizeMode(TRANSITION_COLUMN, QHeaderView::Fixed);
    m_table->setColumnWidth(0, NUMBER_WIDTH);
    m_table->setColumnWidth(ID_COLUMN, ID_WIDTH);
    m_table->setColumnWidth(TRANSITION_COLUMN, TRANSITION_WIDTH);

    const int pages = model->rowCount() - 1;
    const int frame = 2 * m_table->frameWidth();
    const int viewHeight = viewHeightFor(pages);
    // The scroll bar of more rows than shown comes beside the visible part.
    const bool scrolled = ROW_HEIGHT * model->rowCount() > viewHeight;
    const int bar = scrolled ? m_table->verticalScrollBar()->sizeHint().width() : 0;
    m_table->setFixedSize(viewWidth + frame + bar, viewHeight + HEADER_HEIGHT + frame);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
}
