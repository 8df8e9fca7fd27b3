/*
 * Shows a check box without ever opening an editor: the state lives in the model alone. Painting
 * reads the check state and the item flags; a click or key press writes the opposite state back
 * through the model. The user-checkable flag governs both the enabled look and the toggling, so
 * the two cannot disagree.
 */
#include "gui/dialog/SvgBooleanTableCellRenderer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

bool isCheckable(const QModelIndex &index)
{
    return index.flags().testFlag(Qt::ItemIsUserCheckable);
}

} // namespace

void SvgBooleanTableCellRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    // Loads text, check state and the rest from the index, so the clearing below has to follow it.
    initStyleOption(&cell, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The cell's background and selection, without its text or check.
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionButton box;
    box.rect = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, widget);
    // The style supplies the size of the indicator; its position is replaced by the middle of the
    // cell.
    box.rect.moveCenter(option.rect.center());
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    box.state = (checked ? QStyle::State_On : QStyle::State_Off);
    if (isCheckable(index))
        box.state |= QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

bool SvgBooleanTableCellRenderer::editorEvent(QEvent *event, QAbstractItemModel *model,
                                              const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!isCheckable(index) || !model)
        return false;
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The release has to fall inside the cell, so a press dragged out of it toggles nothing.
        toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        return true; // no editor for a check box
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        toggle = key == Qt::Key_Space || key == Qt::Key_Select;
    }
    if (!toggle)
        return false;
    // Whatever is not fully checked becomes checked, a partial state included. The model has the
    // last word: if it refuses the value, the event counts as not handled.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool SvgBooleanTableCellRenderer::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                            const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A column without an entry yields an empty text and falls through to the base class.
    const QString tip = toolTipFor(index.column());
    if (event && event->type() == QEvent::ToolTip && !tip.isEmpty()) {
        QToolTip::showText(event->globalPos(), tip, view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
