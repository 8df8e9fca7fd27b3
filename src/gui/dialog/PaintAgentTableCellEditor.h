#pragma once

#include "gui/dialog/PaintAgentTableCellRenderer.h"

// Shows and edits a paint cell: the editor is a flat button showing the
// paint; pressing it opens the shared paint chooser (textures and patterns
// shown, opacity off) as it was left. OK stores a copy of the chosen paint
// (none for "blank"), "Default" stores none, Cancel keeps the cell.
class PaintAgentTableCellEditor : public PaintAgentTableCellRenderer
{
    Q_OBJECT

public:
    explicit PaintAgentTableCellEditor(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    std::optional<QVariant> chooseValue(QWidget *owner) override;
};
