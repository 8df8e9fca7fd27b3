/*
 * Draws a layer tree's rows as text, count and state icons placed side by side. layOut computes
 * the rectangles for both paint and sizeHint, so the measured width and the drawn content agree.
 * What is shown comes from the item's roles, asked anew on each call; the delegate itself holds
 * only the two icons.
 */
#include "gui/LayerNodeRenderer.h"

#include "gui/LayerNode.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// Space around the node's text, as the tree's own labels have.
constexpr int TEXT_MARGIN = 2;

} // namespace

const QString &LayerNodeRenderer::toolTipText()
{
    static const QString text = QStringLiteral("double click to show this node/layer only");
    return text;
}

QString LayerNodeRenderer::hiddenIconPath()
{
    return QStringLiteral(":/icons/mainFrame/hideLayer.png");
}

QString LayerNodeRenderer::lockIconPath()
{
    return QStringLiteral(":/icons/mainFrame/lockLayer.png");
}

LayerNodeRenderer::LayerNodeRenderer(QObject *parent)
    : QStyledItemDelegate(parent), m_hiddenIcon(hiddenIconPath()), m_lockIcon(lockIconPath())
{
}

LayerNodeRenderer::Parts LayerNodeRenderer::layOut(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Parts parts;
    const QFontMetrics metrics(option.font);
    const int top = option.rect.top();
    const int height = option.rect.height();
    int x = option.rect.left();
    // Both side margins count as part of the text: 30 pixels of text give a rectangle 34 wide, and
    // the count starts TEXT_GAP after it.
    const int textWidth = metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * TEXT_MARGIN;
    parts.text = QRect(x, top, textWidth, height);
    x += textWidth;
    const QVariant count = index.data(LayerNode::CountTextRole);
    // An item with no count, such as a layer node without its layer, ends after its text; its
    // other rectangles stay null, which paint reads as "not there".
    if (count.isValid()) {
        x += TEXT_GAP;
        const int countWidth = metrics.horizontalAdvance(count.toString());
        parts.count = QRect(x, top, countWidth, height);
        x += countWidth;
        // Places an icon at the running x and moves x past it, so a lone lock icon takes the place
        // the hidden icon would have had. Vertically it is centred: in a row with top 40 and
        // height 20, an icon 12 high starts at 40 + (20 - 12) / 2 = 44.
        const auto place = [&](const QPixmap &icon) {
            const QSize size = icon.deviceIndependentSize().toSize();
            const QRect rect(x, top + (height - size.height()) / 2, size.width(), size.height());
            x += size.width();
            return rect;
        };
        if (index.data(LayerNode::HiddenRole).toBool())
            parts.hidden = place(m_hiddenIcon);
        if (index.data(LayerNode::LockedRole).toBool())
            parts.locked = place(m_lockIcon);
    }
    parts.width = x - option.rect.left();
    return parts;
}

void LayerNodeRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    // Brings in the item's own font and palette. sizeHint does the same, as measuring with another
    // font would give widths that do not fit the drawing.
    initStyleOption(&item, index);
    const Parts parts = layOut(item, index);
    painter->save();
    painter->setFont(item.font);
    // Only the width of the parts is filled, not the whole row, and the highlight below covers the
    // text alone.
    painter->fillRect(QRect(option.rect.topLeft(), QSize(parts.width, option.rect.height())),
                      item.palette.brush(QPalette::Base));
    const bool selected = item.state.testFlag(QStyle::State_Selected);
    if (selected)
        painter->fillRect(parts.text, item.palette.brush(QPalette::Highlight));
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(parts.text.adjusted(TEXT_MARGIN, 0, -TEXT_MARGIN, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    if (!parts.count.isNull()) {
        const bool emphasised = index.data(LayerNode::CountEmphasisRole).toBool();
        // The count lies outside the highlight, so it keeps the normal text colour even in a
        // selected row.
        painter->setPen(emphasised ? QColor(Qt::blue) : item.palette.color(QPalette::Text));
        painter->drawText(parts.count, Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(LayerNode::CountTextRole).toString());
    }
    if (!parts.hidden.isNull())
        painter->drawPixmap(parts.hidden, m_hiddenIcon);
    if (!parts.locked.isNull())
        painter->drawPixmap(parts.locked, m_lockIcon);
    // The view goes on to draw other items with this painter, so font and pen must be put back.
    painter->restore();
}

QSize LayerNodeRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QFontMetrics metrics(item.font);
    int height = metrics.height() + 2;
    // The tallest part decides: a font 14 high asks for 16, an icon 16 high for 18, so the row
    // becomes 18.
    for (const QPixmap *icon : {&m_hiddenIcon, &m_lockIcon})
        height = std::max(height, icon->deviceIndependentSize().toSize().height() + 2);
    // The width may be zero, because layOut reads only the left, top and height of the rectangle
    // and reports the width it needs.
    item.rect = QRect(0, 0, 0, height);
    return QSize(layOut(item, index).width, height);
}

bool LayerNodeRenderer::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    // Any valid item gets the same tip, and true marks the event as handled; other help events go
    // to the base class.
    if (event && event->type() == QEvent::ToolTip && index.isValid()) {
        QToolTip::showText(event->globalPos(), toolTipText(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
