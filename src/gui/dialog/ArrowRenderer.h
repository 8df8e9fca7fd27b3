#pragma once

#include "xcomponent/ArrowStyle.h"

#include <QPixmap>
#include <QStyledItemDelegate>

// Draws the rows of the marker combos: each row's marker, its decoration
// icon (cellImage), on a short line, over the list's selection or normal colours.
// The closed combo shows the selected row's decoration itself.
class ArrowRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int CELL_WIDTH = 50;
    static constexpr int CELL_HEIGHT = 20;

    explicit ArrowRenderer(QObject *parent = nullptr);

    // The cell image of a marker: the marker on a line that ends 6 pixels
    // before the right edge.
    static QPixmap cellImage(const ArrowStyle &marker);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
