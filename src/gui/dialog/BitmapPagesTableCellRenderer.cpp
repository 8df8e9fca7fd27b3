/*
 * Chooses a fixed tooltip by column and shows it when the view passes on a help event; other
 * columns and other help events get the standard delegate handling.
 */
#include "gui/dialog/BitmapPagesTableCellRenderer.h"

#include "gui/dialog/BitmapPagesTableModel.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

QString BitmapPagesTableCellRenderer::toolTipFor(int column)
{
    if (column == BitmapPagesTableModel::PAGE_ID)
        return ID_TOOLTIP;
    if (column == BitmapPagesTableModel::PAGE_DURATION)
        return DURATION_TOOLTIP;
    return {};
}

bool BitmapPagesTableCellRenderer::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QString tip = toolTipFor(index.column());
    if (event && event->type() == QEvent::ToolTip && !tip.isEmpty()) {
        QToolTip::showText(event->globalPos(), tip, view);
        // True tells the view that the event is handled, so the standard tooltip from the model's
        // data is not tried.
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
