/*
 * Lets the user replace a cell's stroke through the line style dialog. The base class's
 * buttonPressed calls chooseValue, which turns the chosen parameters into a stroke that the base
 * then commits.
 */
#include "gui/dialog/GenericStrokeTableCellEditor.h"

#include "gui/Prompter.h"
#include "stroke/StrokeFactory.h"

#include <QPushButton>

GenericStrokeTableCellEditor::GenericStrokeTableCellEditor(QObject *parent)
    : GenericStrokeTableCellRenderer(parent)
{
}

QWidget *GenericStrokeTableCellEditor::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                    const QModelIndex &) const
{
    return createEditButton(parent);
}

std::optional<QVariant> GenericStrokeTableCellEditor::chooseValue(QWidget *owner)
{
    // The dialog opens on what it was left with, not on the cell's stroke.
    const std::optional<BasicStrokeParam> chosen = Prompter::get().chooseLineStyle(owner, BasicStrokeParam());
    if (!chosen)
        return std::nullopt;
    try {
        return QVariant::fromValue(StrokeFactory::createStroke(*chosen));
    } catch (const std::exception &error) {
        // Parameters the factory rejects by throwing are reported, and the empty result leaves the
        // cell as it was.
        Prompter::get().inform(owner, QStringLiteral("Line style"), QString::fromStdString(error.what()));
        return std::nullopt;
    }
}
