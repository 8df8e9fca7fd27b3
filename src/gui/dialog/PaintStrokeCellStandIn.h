#pragma once

#include <QStyledItemDelegate>

// Paint and stroke cells of the pages tables until their own renderers and
// editors are there: they show the value (a swatch of the paint or "NA", a
// line drawn with the stroke or "default") and edit nothing.
class PaintStrokeCellStandIn : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr QSize PAINT_SWATCH{30, 12};
    static constexpr QSize STROKE_SAMPLE{36, 12};

    using QStyledItemDelegate::QStyledItemDelegate;

    // The picture of a cell's value: a paint or a stroke; null for none
    // (shown as text()) and for a value of another kind.
    static QImage sampleOf(const QVariant &value);
    // "NA" for no paint, "default" for no stroke, empty otherwise.
    static QString textOf(const QVariant &value);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};
