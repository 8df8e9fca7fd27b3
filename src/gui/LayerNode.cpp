/*
 * Answers the layer browser's roles live from the linked layer and the page's canvas, storing no
 * copy. After a change there, refresh() is what makes the views ask again.
 */
#include "gui/LayerNode.h"

#include "gui/CanvasNode.h"
#include "gui/CanvasPanel.h"
#include "gui/Layer.h"

LayerNode::LayerNode()
{
    setEditable(false);
}

LayerNode::LayerNode(Layer *layer)
    : LayerNode()
{
    if (layer)
        layer->attachTreeNode(this);
}

LayerNode::~LayerNode()
{
    // The layer may already be linked to a newer node; that link must survive the end of this one.
    if (m_layer && m_layer->getTreeNode() == this)
        m_layer->attachTreeNode(nullptr);
}

QVariant LayerNode::data(int role) const
{
    // The four roles are consecutive, so a range test separates them from the standard ones. A new
    // role has to stay between these two ends.
    if (role < CountTextRole || role > LockedRole)
        return QStandardItem::data(role);
    if (!m_layer)
        return {};
    switch (role) {
    case HiddenRole:
        return !m_layer->isVisible();
    case LockedRole:
        return m_layer->isLocked();
    default:
        break;
    }
    const CanvasPanel *canvas = nullptr;
    if (const QStandardItem *page = parent(); page && page->type() == CanvasNode::Type)
        canvas = static_cast<const CanvasNode *>(page)->getCanvas();
    const int number = m_layer->getNumber();
    const bool solo =
        canvas && canvas->getSoloLayer() != CanvasPanel::NO_SOLO_LAYER && canvas->getSoloLayer() == number;
    const bool active = canvas && canvas->getActiveLayer() == number;
    if (role == CountEmphasisRole)
        return solo || active;
    const QString count = QLatin1Char('(') + QString::number(m_layer->getCount()) + QLatin1Char(')');
    // Solo wins over active: a layer with 3 elements that is both reads "@(3)", one that is only
    // active "*(3)".
    if (solo)
        return QLatin1Char('@') + count;
    if (active)
        return QLatin1Char('*') + count;
    return count;
}
