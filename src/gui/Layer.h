#pragma once

class LayerNode;

// The record of one layer of the page a canvas shows: its number, how many of
// the page's elements carry that number, whether it is shown and locked, a
// changed flag, and its node in the canvas's layer tree.
//
// The record and its node are linked both ways without owning each other:
// the canvas keeps the records, the tree model the nodes, and the canvas
// unlinks them before it replaces either.
class Layer
{
public:
    explicit Layer(int number);
    Layer(const Layer &) = delete;
    Layer &operator=(const Layer &) = delete;

    int getNumber() const { return m_number; }

    int getCount() const { return m_count; }
    void setCount(int count) { m_count = count; }
    void incrementCount() { ++m_count; }
    void decrementCount() { --m_count; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    // Set on both layers of a swap.
    bool isFlag() const { return m_flag; }
    void setFlag(bool flag) { m_flag = flag; }

    LayerNode *getTreeNode() const { return m_treeNode; }
    // Links the node (its layer becomes this record, its text "Layer " and
    // the number); null unlinks the current node from this record.
    void attachTreeNode(LayerNode *node);

private:
    int m_number;
    int m_count = 0;
    LayerNode *m_treeNode = nullptr;
    bool m_visible = true;
    bool m_locked = false;
    bool m_flag = false;
};
