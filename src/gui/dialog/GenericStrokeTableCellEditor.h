#pragma once

#include "gui/dialog/GenericStrokeTableCellRenderer.h"

// Shows and edits a stroke cell: the editor is a flat button showing the
// stroke; pressing it opens the shared line style dialog as it was left.
// Its choice becomes a new stroke (fresh identifier); Cancel keeps the cell.
class GenericStrokeTableCellEditor : public GenericStrokeTableCellRenderer
{
    Q_OBJECT

public:
    explicit GenericStrokeTableCellEditor(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    std::optional<QVariant> chooseValue(QWidget *owner) override;
};
