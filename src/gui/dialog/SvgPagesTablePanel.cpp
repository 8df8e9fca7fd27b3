/*
 * Sets up the pages table of the SVG export options by giving its columns delegates that draw and
 * edit their cells. The base class receives a new model, and the constructor then assigns the
 * delegates by the model's column numbers. Edits go from a delegate into the model, which changes
 * the pages in place.
 */
#include "gui/dialog/SvgPagesTablePanel.h"

#include "gui/dialog/GenericStrokeTableCellEditor.h"
#include "gui/dialog/PaintAgentTableCellEditor.h"
#include "gui/dialog/SvgBooleanTableCellRenderer.h"
#include "gui/dialog/SvgPagesTableCellRenderer.h"
#include "gui/dialog/SvgPagesTableModel.h"
#include "gui/dialog/TransitionChoiceCellEditor.h"

#include <QTableView>

// The model is created inside the base call, so m_model is fetched back from the table; the
// static_cast holds only while the table shows that very model, with no proxy between.
SvgPagesTablePanel::SvgPagesTablePanel(const PresentationModelPtr &presentation, QWidget *parent)
    : PageRowsTablePanel(new SvgPagesTableModel(presentation), VIEW_WIDTH, parent),
      m_model(static_cast<SvgPagesTableModel *>(getTable()->model()))
{
    using Model = SvgPagesTableModel;
    QTableView *table = getTable();
    // A view does not take ownership of its column delegates, so each is parented to the table;
    // one instance may serve several columns.
    auto *checks = new SvgBooleanTableCellRenderer(table);
    checks->setToolTip(Model::REVERSED, SvgBooleanTableCellRenderer::REVERSE_TOOLTIP);
    checks->setToolTip(Model::AUTOPLAY, SvgBooleanTableCellRenderer::AUTOPLAY_TOOLTIP);
    table->setItemDelegateForColumn(Model::REVERSED, checks);
    table->setItemDelegateForColumn(Model::AUTOPLAY, checks);

    auto *cells = new SvgPagesTableCellRenderer(Model::TRANSITION_DURATION, Model::PAGE_DURATION, table);
    table->setItemDelegateForColumn(Model::PAGE_ID, cells);
    table->setItemDelegateForColumn(Model::TRANSITION_DURATION, cells);
    table->setItemDelegateForColumn(Model::PAGE_DURATION, cells);

    // "default" goes first because the editor falls back to index 0 for a text it cannot find.
    QStringList choices{Model::NO_TRANSITION};
    choices.append(TransitionCatalog::getCatalogue());
    table->setItemDelegateForColumn(Model::TRANSITION, new TransitionChoiceCellEditor(choices, table));
    table->setItemDelegateForColumn(Model::BORDER_PAINT, new PaintAgentTableCellEditor(table));
    table->setItemDelegateForColumn(Model::BORDER_STYLE, new GenericStrokeTableCellEditor(table));
}
