#pragma once

#include <QSize>
#include <QStyledItemDelegate>

// Draws a colour name over its own colour: the named colours' list and
// combo use it. "none" has no colour and keeps the view's background. A
// selected row has a distinct border, any other an empty one of one pixel.
class NamedColorListCellRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr QSize preferredSize{108, 20};
    static constexpr QSize minimumSize{86, 20};

    explicit NamedColorListCellRenderer(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
