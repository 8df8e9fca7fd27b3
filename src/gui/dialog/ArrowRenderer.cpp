/*
 * Makes marker images and paints them as list rows. A row's image comes from its decoration icon,
 * not from its marker, so whoever fills the list has to store a suitable icon there.
 */
#include "gui/dialog/ArrowRenderer.h"

#include "xcomponent/ArrowheadFactory.h"

#include <QIcon>
#include <QPainter>

ArrowRenderer::ArrowRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QPixmap ArrowRenderer::cellImage(const ArrowStyle &marker)
{
    return QPixmap::fromImage(ArrowheadFactory::renderMarkers(6.0, CELL_HEIGHT, CELL_WIDTH, {marker}));
}

void ArrowRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->fillRect(option.rect, option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
    // A row without an icon gives a null pixmap and shows its background only.
    const QPixmap image =
        index.data(Qt::DecorationRole).value<QIcon>().pixmap(QSize(CELL_WIDTH, CELL_HEIGHT));
    if (image.isNull())
        return;
    // An icon may yield a smaller pixmap than asked for, so the real height is used for centring:
    // 20 in a row of 22 starts 1 pixel down.
    const QPoint at(option.rect.left() + 2, option.rect.top() + (option.rect.height() - image.height()) / 2);
    painter->drawPixmap(at, image);
}

QSize ArrowRenderer::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(CELL_WIDTH + 4, CELL_HEIGHT + 2);
}
