#pragma once

#include <QStyledItemDelegate>

// The id and duration cells of the bitmap pages table: drawn and edited as
// plain text and number cells, with a tooltip that says how to edit them.
class BitmapPagesTableCellRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static inline const QString ID_TOOLTIP = QStringLiteral("Double click to edit");
    static inline const QString DURATION_TOOLTIP =
        QStringLiteral("<html>Double click to edit the desired display time for the page when auto-play");

    using QStyledItemDelegate::QStyledItemDelegate;

    // The tooltip of a cell of the column (BitmapPagesTableModel::Column);
    // empty for the other columns.
    static QString toolTipFor(int column);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};
