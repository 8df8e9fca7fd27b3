#pragma once

#include <QHash>
#include <QStyledItemDelegate>

// A boolean cell of the export pages tables: a check box centred in the
// cell, enabled where the cell can be checked (Qt::ItemIsUserCheckable);
// a click or the space bar toggles it. Each column may have a tooltip.
class SvgBooleanTableCellRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static inline const QString REVERSE_TOOLTIP =
        QStringLiteral("<html>Select to reverse transition direction, <br>e.g., circle out, when reversed,  becomes "
                       "circle in.");
    static inline const QString AUTOPLAY_TOOLTIP =
        QStringLiteral("<html>Auto-play is for frame-based animation.<br>To allow manual control for navigating "
                       "pages, uncheck.");

    using QStyledItemDelegate::QStyledItemDelegate;

    void setToolTip(int column, const QString &text) { m_toolTips.insert(column, text); }
    QString toolTipFor(int column) const { return m_toolTips.value(column); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    QHash<int, QString> m_toolTips;
};
