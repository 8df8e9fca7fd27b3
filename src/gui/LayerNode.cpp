#include "gui/LayerNode.h"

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
