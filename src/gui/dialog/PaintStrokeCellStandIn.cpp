/*
 * Draws table cells whose value is a paint or a stroke. The style first draws the cell without any
 * content, then paint() puts the value on top: sampleOf() turns it into a small image, and where
 * that image is null textOf() supplies a centred word instead. Both helpers go by the variant's
 * exact type, so a value of another type gives a null image and an empty text.
 */
#include "gui/dialog/PaintStrokeCellStandIn.h"

#include "gui/dialog/BitmapPagesTableModel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

QImage PaintStrokeCellStandIn::sampleOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<PaintAgentPtr>()) {
        const PaintAgentPtr paint = value.value<PaintAgentPtr>();
        if (!paint)
            return {};
        QImage image(PAINT_SWATCH, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, and the paint may cover them only partly or with some
        // transparency.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QPainterPath area;
        area.addRect(QRectF(QPointF(0, 0), QSizeF(PAINT_SWATCH)));
        paint->fill(painter, area, 1.0);
        return image;
    }
    if (value.metaType() == QMetaType::fromType<GenericStrokePtr>()) {
        const GenericStrokePtr stroke = value.value<GenericStrokePtr>();
        if (!stroke)
            return {};
        QImage image(STROKE_SAMPLE, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The sample is 36 by 12, so this line runs through the middle with one pixel left at each
        // end.
        QPainterPath line(QPointF(1, 6));
        line.lineTo(QPointF(35, 6));
        stroke->draw(painter, line, QBrush(Qt::black), StrokeControl::Pure);
        return image;
    }
    return {};
}

QString PaintStrokeCellStandIn::textOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<PaintAgentPtr>() && !value.value<PaintAgentPtr>())
        return QStringLiteral("NA");
    if (value.metaType() == QMetaType::fromType<GenericStrokePtr>() && !value.value<GenericStrokePtr>())
        return QStringLiteral("default");
    return {};
}

void PaintStrokeCellStandIn::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Cleared after initStyleOption(), which fills both from the model; otherwise the style would
    // draw them under the sample.
    cell.text.clear();
    cell.icon = QIcon();
    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    const QVariant value = index.data(Qt::DisplayRole);
    const QImage sample = sampleOf(value);
    painter->save();
    if (!sample.isNull()) {
        const QRect place(QPoint(0, 0), sample.size());
        // The sample is moved so that the two centres meet; QRect rounds a centre down, which
        // gives (14, 5) for a 30 by 12 swatch.
        painter->drawImage(place.translated(option.rect.center() - place.center()), sample);
    } else {
        painter->drawText(option.rect, Qt::AlignCenter, textOf(value));
    }
    painter->restore();
}

QWidget *PaintStrokeCellStandIn::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}
