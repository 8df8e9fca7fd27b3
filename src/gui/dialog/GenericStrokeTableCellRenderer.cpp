/*
 * Turns the stroke in a cell value into the sample picture that the base class shows.
 */
#include "gui/dialog/GenericStrokeTableCellRenderer.h"

#include "stroke/StrokeFactory.h"

GenericStrokeTableCellRenderer::GenericStrokeTableCellRenderer(QObject *parent)
    : IconCellRenderer(parent)
{
}

GenericStrokePtr GenericStrokeTableCellRenderer::strokeOf(const QVariant &value)
{
    // A variant that holds no stroke gives a null pointer, not an error.
    return value.value<GenericStrokePtr>();
}

QPixmap GenericStrokeTableCellRenderer::iconOf(const QVariant &value) const
{
    const GenericStrokePtr stroke = strokeOf(value);
    // The null pixmap makes the base class show noneText() instead.
    if (!stroke)
        return {};
    return QPixmap::fromImage(StrokeFactory::createPreviewImage(stroke, ICON_WIDTH, ICON_HEIGHT));
}

bool GenericStrokeTableCellRenderer::isDrawnDisabled(const QModelIndex &index) const
{
    return !index.flags().testFlag(Qt::ItemIsEditable);
}
