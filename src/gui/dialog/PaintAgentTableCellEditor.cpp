#include "gui/dialog/PaintAgentTableCellEditor.h"

#include "gui/Prompter.h"
#include "gui/dialog/ColorChooserDialog.h"

#include <QPushButton>

PaintAgentTableCellEditor::PaintAgentTableCellEditor(QObject *parent)
    : PaintAgentTableCellRenderer(parent)
{
}

QWidget *PaintAgentTableCellEditor::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                 const QModelIndex &) const
{
    return createEditButton(parent);
}

std::optional<QVariant> PaintAgentTableCellEditor::chooseValue(QWidget *owner)
{
    const Prompter::PaintChoice choice = Prompter::get().choosePaintWithoutOpacity(owner);
    if (choice.status == ColorChooserDialog::STATUS_CANCEL)
        return std::nullopt;
    PaintAgentPtr value;
    if (choice.status == ColorChooserDialog::STATUS_OK && choice.paint)
        value = choice.paint->clone();
    return QVariant::fromValue(value);
}
