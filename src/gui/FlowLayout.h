#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

class QLayoutItem;
class QWidget;

// Lays its items out in rows, left to right, wrapping to a new row when the
// next item does not fit the width; each row is centred. The gaps go
// between items and between rows and around them.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr, int horizontalGap = 5, int verticalGap = 5);
    ~FlowLayout() override;
    FlowLayout(const FlowLayout &) = delete;
    FlowLayout &operator=(const FlowLayout &) = delete;

    // Puts the widget at the index, clamped to 0..count.
    void insertWidget(int index, QWidget *widget);
    // Moves the item at `from` to `to` (both clamped into the list).
    void moveItem(int from, int to);

    int horizontalGap() const { return m_horizontalGap; }
    // Rows start at the left gap instead of being centred.
    void setLeftAligned(bool leftAligned) { m_leftAligned = leftAligned; }
    int verticalGap() const { return m_verticalGap; }

    // QLayout
    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in the rectangle when `place`; answers the height used.
    int layOut(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
    int m_horizontalGap;
    int m_verticalGap;
    bool m_leftAligned = false;
};
