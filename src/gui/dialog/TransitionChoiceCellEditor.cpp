/*
 * Edits a table cell with a pull-down that commits as soon as a choice is picked. The view calls
 * createEditor, then setEditorData to select the cell's text; a pick runs picked, whose commitData
 * signal brings the view to setModelData before the editor closes.
 */
#include "gui/dialog/TransitionChoiceCellEditor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>

TransitionChoiceCellEditor::TransitionChoiceCellEditor(const QStringList &choices, QObject *parent)
    : QStyledItemDelegate(parent), m_choices(choices)
{
}

QWidget *TransitionChoiceCellEditor::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                  const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    combo->addItems(m_choices);
    combo->setToolTip(TOOLTIP);
    // createEditor is const, but emitting the delegate's signals is not, hence the cast. The
    // activated signal comes only from the user's picks, also of the entry already selected, so
    // setCurrentIndex in setEditorData does not commit anything.
    auto *self = const_cast<TransitionChoiceCellEditor *>(this);
    connect(combo, &QComboBox::activated, self, [self, combo] { self->picked(combo); });
    // The list opens with the editor, as the tooltip promises.
    QTimer::singleShot(0, combo, [combo] {
        if (combo->isVisible())
            combo->showPopup();
    });
    return combo;
}

void TransitionChoiceCellEditor::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // A text not among the choices selects the first one.
        const int at = combo->findText(index.data(Qt::EditRole).toString());
        combo->setCurrentIndex(at < 0 ? 0 : at);
    }
}

void TransitionChoiceCellEditor::setModelData(QWidget *editor, QAbstractItemModel *model,
                                              const QModelIndex &index) const
{
    // The index is -1 when there are no choices; the model is then left alone.
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && model && combo->currentIndex() >= 0)
        model->setData(index, combo->currentText(), Qt::EditRole);
}

void TransitionChoiceCellEditor::picked(QWidget *editor)
{
    // Commit comes before close, since closing lets the view dispose of the editor whose value is
    // being read.
    emit commitData(editor);
    emit closeEditor(editor);
}

bool TransitionChoiceCellEditor::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                           const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Every cell of the column shows the same tooltip, whatever the model offers for it.
    if (event && event->type() == QEvent::ToolTip) {
        QToolTip::showText(event->globalPos(), TOOLTIP, view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
