#pragma once

#include <QStyledItemDelegate>

// The text and number cells of the export pages tables (id, transition
// duration, page duration): drawn enabled where the cell can be edited,
// the durations aligned right, with a tooltip that says how to edit an
// editable cell.
class SvgPagesTableCellRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static inline const QString EDIT_TOOLTIP = QStringLiteral("Double click to edit");
    static inline const QString TRANSITION_DURATION_TOOLTIP =
        QStringLiteral("<html>Double click to edit the desired span of time of<br>the transition effect, 0 is for "
                       "default.");
    static inline const QString PAGE_DURATION_TOOLTIP =
        QStringLiteral("<html>Double click to edit the desired display time for the page when auto-play");

    // The columns of the table's two durations.
    SvgPagesTableCellRenderer(int transitionDurationColumn, int pageDurationColumn, QObject *parent = nullptr);

    // The tooltip of a cell: none where it cannot be edited.
    QString toolTipFor(const QModelIndex &index) const;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int m_transitionDurationColumn;
    int m_pageDurationColumn;
};
