/*
 * Builds the page item, read-only in views, around a guarded canvas pointer.
 */
#include "gui/CanvasNode.h"

#include "gui/CanvasPanel.h"

CanvasNode::CanvasNode(CanvasPanel *canvas)
    : QStandardItem(QStringLiteral("Page")), m_canvas(canvas)
{
    setEditable(false);
}

CanvasPanel *CanvasNode::getCanvas() const
{
    return m_canvas.data();
}
