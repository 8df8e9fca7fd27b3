/*
 * Sets up the table over a DhtmlPagesTableModel by giving each column but the row number a
 * delegate that fits its values. Reading and writing stay with the model; the delegates are
 * attached by its Column values, so moving a column there needs no change here.
 */
#include "gui/dialog/DhtmlPagesTablePanel.h"

#include "gui/dialog/DhtmlPagesTableModel.h"
#include "gui/dialog/GenericStrokeTableCellEditor.h"
#include "gui/dialog/PaintAgentTableCellEditor.h"
#include "gui/dialog/SvgBooleanTableCellRenderer.h"
#include "gui/dialog/SvgPagesTableCellRenderer.h"
#include "gui/dialog/TransitionChoiceCellEditor.h"

#include <QTableView>

// The model is made inside the base constructor call and fetched back from the table. The cast
// holds only while the base class puts that same model on the table, with no proxy between.
DhtmlPagesTablePanel::DhtmlPagesTablePanel(const PresentationModelPtr &presentation, QWidget *parent)
    : PageRowsTablePanel(new DhtmlPagesTableModel(presentation), VIEW_WIDTH, parent),
      m_model(static_cast<DhtmlPagesTableModel *>(getTable()->model()))
{
    using Model = DhtmlPagesTableModel;
    QTableView *table = getTable();
    auto *checks = new SvgBooleanTableCellRenderer(table);
    checks->setToolTip(Model::AUTOPLAY, SvgBooleanTableCellRenderer::AUTOPLAY_TOOLTIP);
    // A view does not take ownership of a column delegate, so each one is given the table as its
    // parent.
    table->setItemDelegateForColumn(Model::AUTOPLAY, checks);

    auto *cells = new SvgPagesTableCellRenderer(Model::TRANSITION_DURATION, Model::PAGE_DURATION, table);
    table->setItemDelegateForColumn(Model::PAGE_ID, cells);
    table->setItemDelegateForColumn(Model::TRANSITION_DURATION, cells);
    table->setItemDelegateForColumn(Model::PAGE_DURATION, cells);

    // "default" is put in front because it is no entry of the transition catalog, yet must be
    // selectable.
    QStringList choices{Model::DEFAULT_EFFECT};
    choices.append(TransitionCatalog::getDhtmlTransitions());
    table->setItemDelegateForColumn(Model::TRANSITION, new TransitionChoiceCellEditor(choices, table));
    table->setItemDelegateForColumn(Model::BORDER_PAINT, new PaintAgentTableCellEditor(table));
    table->setItemDelegateForColumn(Model::BORDER_STYLE, new GenericStrokeTableCellEditor(table));
}
