/*
 * Sets up a table view over its own BitmapPagesTableModel and gives four of the five columns a
 * delegate, so that values are shown and edited per column while the model stores them. Everything
 * happens once, in the constructor.
 */
#include "gui/dialog/BitmapPagesTablePanel.h"

#include "gui/dialog/BitmapPagesTableCellRenderer.h"
#include "gui/dialog/BitmapPagesTableModel.h"
#include "gui/dialog/GenericStrokeTableCellEditor.h"
#include "gui/dialog/PaintAgentTableCellEditor.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

BitmapPagesTablePanel::BitmapPagesTablePanel(const PresentationModelPtr &presentation, QWidget *parent)
    : QWidget(parent),
      m_model(new BitmapPagesTableModel(presentation, this)),
      m_table(new QTableView(this))
{
    m_model->setMessageOwner(this);
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    m_table->horizontalHeader()->setFixedHeight(HEADER_HEIGHT);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // A single click only selects; editing starts on a double click or the platform's edit key.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);

    // A view doesn't own its delegates, so the table is made their parent. One renderer serves
    // both text columns.
    auto *cells = new BitmapPagesTableCellRenderer(m_table);
    m_table->setItemDelegateForColumn(BitmapPagesTableModel::PAGE_ID, cells);
    m_table->setItemDelegateForColumn(BitmapPagesTableModel::PAGE_DURATION, cells);
    m_table->setItemDelegateForColumn(BitmapPagesTableModel::BORDER_PAINT, new PaintAgentTableCellEditor(m_table));
    m_table->setItemDelegateForColumn(BitmapPagesTableModel::BORDER_STYLE, new GenericStrokeTableCellEditor(m_table));
    m_table->setColumnWidth(BitmapPagesTableModel::NUMBER, 30);
    m_table->setColumnWidth(BitmapPagesTableModel::PAGE_ID, 136);

    const int rows = m_model->rowCount();
    // The extra ROW_HEIGHT leaves one row spare: 4 rows give 80 + 20 + 48 = 148, while 10 rows
    // stop at 150 + 48 = 198 and scroll.
    const int height = std::min(ROW_HEIGHT * rows + ROW_HEIGHT, MAX_VIEW_HEIGHT) + HEADER_HEIGHT;
    m_table->setMinimumSize(VIEW_WIDTH, height);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
}
