#include "gui/dialog/PaintAgentTableCellRenderer.h"

#include "paint/PaintAgentFactory.h"

PaintAgentTableCellRenderer::PaintAgentTableCellRenderer(QObject *parent)
    : IconCellRenderer(parent)
{
}

PaintAgentPtr PaintAgentTableCellRenderer::paintOf(const QVariant &value)
{
    return value.value<PaintAgentPtr>();
}

QPixmap PaintAgentTableCellRenderer::iconOf(const QVariant &value) const
{
    const PaintAgentPtr paint = paintOf(value);
    if (!paint)
        return {};
    return QPixmap::fromImage(PaintAgentFactory::createPreviewImage(paint, ICON_WIDTH, ICON_HEIGHT));
}
