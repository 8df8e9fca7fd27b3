#include "gui/dialog/NamedColorListCellRenderer.h"

#include "gui/dialog/NamedColorCombo.h"

#include <QPainter>

namespace {

// Dark backgrounds get a light text so that every name stays readable.
QColor textColorOver(const QColor &background, const QColor &normal)
{
    if (!background.isValid())
        return normal;
    return background.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

NamedColorListCellRenderer::NamedColorListCellRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void NamedColorListCellRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const QString name = index.data(Qt::DisplayRole).toString();
    const QColor background = NamedColorCombo::colorMap().value(name);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    const QRect cell = option.rect;
    if (background.isValid())
        painter->fillRect(cell, background);
    else
        painter->fillRect(cell, option.palette.base());
    if (selected) {
        // Two rings, dark then light, show on every background.
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 1));
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
        painter->setPen(QPen(Qt::white, 1));
        painter->drawRect(cell.adjusted(1, 1, -2, -2));
    }
    painter->setPen(textColorOver(background, option.palette.color(QPalette::Text)));
    painter->setFont(option.font);
    // The empty border of one pixel, and a little room before the text.
    painter->drawText(cell.adjusted(3, 1, -1, -1), Qt::AlignVCenter | Qt::AlignLeft, name);
    painter->restore();
}

QSize NamedColorListCellRenderer::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return preferredSize;
}
