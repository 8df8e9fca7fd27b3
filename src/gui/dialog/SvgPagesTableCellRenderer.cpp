/*
 * Lets the editable flag of an item decide both how its cell looks and whether it offers a hint.
 * The two duration columns are given to the constructor rather than fixed here, so tables with
 * different column orders can use the same delegate.
 */
#include "gui/dialog/SvgPagesTableCellRenderer.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

SvgPagesTableCellRenderer::SvgPagesTableCellRenderer(int transitionDurationColumn, int pageDurationColumn,
                                                     QObject *parent)
    : QStyledItemDelegate(parent),
      m_transitionDurationColumn(transitionDurationColumn),
      m_pageDurationColumn(pageDurationColumn)
{
}

QString SvgPagesTableCellRenderer::toolTipFor(const QModelIndex &index) const
{
    // The empty text doubles as a signal: helpEvent takes it to mean that no tooltip may be shown.
    if (!index.flags().testFlag(Qt::ItemIsEditable))
        return {};
    if (index.column() == m_transitionDurationColumn)
        return TRANSITION_DURATION_TOOLTIP;
    if (index.column() == m_pageDurationColumn)
        return PAGE_DURATION_TOOLTIP;
    return EDIT_TOOLTIP;
}

void SvgPagesTableCellRenderer::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // Has to come first, since the base class fills in the alignment and state that are adjusted
    // below.
    QStyledItemDelegate::initStyleOption(option, index);
    const bool duration = index.column() == m_transitionDurationColumn || index.column() == m_pageDurationColumn;
    option->displayAlignment = Qt::AlignVCenter | (duration ? Qt::AlignRight : Qt::AlignLeft);
    if (!index.flags().testFlag(Qt::ItemIsEditable))
        option->state &= ~QStyle::State_Enabled;
}

bool SvgPagesTableCellRenderer::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                          const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip) {
        const QString tip = toolTipFor(index);
        // Hiding removes a tip still showing from a neighbouring cell. Either way the event is
        // finished here, so the base class never looks for a tooltip in the model.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), tip, view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
