#pragma once

#include <QStandardItem>

class Layer;

// The node of one layer in a canvas's layer tree, under the page node. It
// holds its Layer record without owning it (see Layer).
class LayerNode : public QStandardItem
{
public:
    static constexpr int Type = QStandardItem::UserType + 2;

    // An empty node, linked to its layer later.
    LayerNode();
    // A node linked to `layer` at once, with its text.
    explicit LayerNode(Layer *layer);

    Layer *getLayer() const { return m_layer; }
    // Only the link of this side; Layer::attachTreeNode links both.
    void setLayer(Layer *layer) { m_layer = layer; }

    // Tells the views that the node changed.
    void refresh() { emitDataChanged(); }

    int type() const override { return Type; }

private:
    Layer *m_layer = nullptr;
};
