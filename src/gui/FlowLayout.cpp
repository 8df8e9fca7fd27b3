/*
 * Arranges items in wrapping rows by one walk, layOut, which either only measures or also places.
 * heightForWidth() measures and setGeometry() places with the same row breaks, so the height asked
 * for matches the rows shown. The list owns its layout items, not the widgets in them.
 */
#include "gui/FlowLayout.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>

FlowLayout::FlowLayout(QWidget *parent, int horizontalGap, int verticalGap)
    : QLayout(parent), m_horizontalGap(horizontalGap), m_verticalGap(verticalGap)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::insertWidget(int index, QWidget *widget)
{
    if (!widget)
        return;
    addChildWidget(widget);
    // addChildWidget() may first take the widget out of this very layout, so count() is read only
    // now.
    m_items.insert(std::clamp(index, 0, count()), new QWidgetItem(widget));
    invalidate();
}

void FlowLayout::moveItem(int from, int to)
{
    // With no items, last would be -1, and std::clamp needs a lower bound that is not above the
    // upper one.
    if (m_items.isEmpty())
        return;
    const int last = count() - 1;
    m_items.move(std::clamp(from, 0, last), std::clamp(to, 0, last));
    invalidate();
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < count() ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const
{
    return layOut(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    return size + QSize(2 * m_horizontalGap, 2 * m_verticalGap);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    layOut(rect, true);
}

int FlowLayout::layOut(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int width = std::max(area.width(), 0);
    int y = area.y() + m_verticalGap;
    qsizetype rowStart = 0;
    while (rowStart < m_items.size()) {
        // One row: as many items as fit (at least one).
        int rowWidth = 0;
        int rowHeight = 0;
        qsizetype rowEnd = rowStart;
        for (; rowEnd < m_items.size(); ++rowEnd) {
            const QSize hint = m_items.at(rowEnd)->sizeHint();
            const int wanted = rowWidth + (rowEnd > rowStart ? m_horizontalGap : 0) + hint.width();
            // The first item is taken whatever its width, so each row advances and the outer loop
            // ends. With width 100, gaps of 5 and items 40 wide, two need 85 + 10 = 95 and fit; a
            // third would need 140.
            if (rowEnd > rowStart && wanted + 2 * m_horizontalGap > width)
                break;
            rowWidth = wanted;
            rowHeight = std::max(rowHeight, hint.height());
        }
        if (place) {
            // Two such items leave (100 - 85) / 2 = 7 on the left; a row that is too wide still
            // keeps one gap there.
            const int indent = m_leftAligned ? m_horizontalGap : std::max(m_horizontalGap, (width - rowWidth) / 2);
            int x = area.x() + indent;
            for (qsizetype i = rowStart; i < rowEnd; ++i) {
                QLayoutItem *item = m_items.at(i);
                const QSize hint = item->sizeHint();
                item->setGeometry(QRect(QPoint(x, y + (rowHeight - hint.height()) / 2), hint));
                x += hint.width() + m_horizontalGap;
            }
        }
        y += rowHeight + m_verticalGap;
        rowStart = rowEnd;
    }
    // y already includes the gap below the last row: two rows 20 high give 5 + 20 + 5 + 20 + 5 =
    // 55, plus the margins.
    return y - area.y() + contentsMargins().top() + contentsMargins().bottom();
}
