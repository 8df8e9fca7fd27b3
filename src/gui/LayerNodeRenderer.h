#pragma once

#include <QPixmap>
#include <QString>
#include <QStyledItemDelegate>

// Draws the rows of a layer tree as one leading row without gaps on the
// tree's text background: the node's text, a small gap, then for a layer
// node its count ("(n)", emphasised in blue for the solo and the active
// layer), the hidden icon while the layer is hidden and the lock icon while
// it is locked. The page node shows its text only. Every row has the tool tip
// "double click to show this node/layer only".
class LayerNodeRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static const QString &toolTipText();
    static QString hiddenIconPath();
    static QString lockIconPath();
    // The gap between the node's text and the count.
    static constexpr int TEXT_GAP = 4;

    explicit LayerNodeRenderer(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    // The parts of a row from its left edge: where each is drawn, and the
    // row's whole width.
    struct Parts
    {
        QRect text;
        QRect count;
        QRect hidden;
        QRect locked;
        int width = 0;
    };
    Parts layOut(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    QPixmap m_hiddenIcon;
    QPixmap m_lockIcon;
};
