#pragma once

#include <QStandardItem>

class Layer;

// The node of one layer in a canvas's layer tree, under the page node. It
// holds its Layer record without owning it (see Layer).
//
// Beside its text the node answers what the layer browser shows of its layer
// (see the roles), read from the layer and from the canvas of its page node.
class LayerNode : public QStandardItem
{
public:
    static constexpr int Type = QStandardItem::UserType + 2;

    enum Role {
        // "(" + count + ")", prefixed "@" for the layer shown alone, else
        // "*" for the active layer.
        CountTextRole = Qt::UserRole + 100,
        // True when the count is drawn emphasised (the solo or active layer).
        CountEmphasisRole,
        // True while the layer is hidden.
        HiddenRole,
        // True while the layer is locked.
        LockedRole,
    };

    // An empty node, linked to its layer later.
    LayerNode();
    // A node linked to `layer` at once, with its text.
    explicit LayerNode(Layer *layer);
    // Unlinks its layer, so that a layer never keeps a node that is gone.
    ~LayerNode() override;

    Layer *getLayer() const { return m_layer; }
    // Only the link of this side; Layer::attachTreeNode links both.
    void setLayer(Layer *layer) { m_layer = layer; }

    // Tells the views that the node changed.
    void refresh() { emitDataChanged(); }

    int type() const override { return Type; }
    QVariant data(int role = Qt::UserRole + 1) const override;

private:
    Layer *m_layer = nullptr;
};
