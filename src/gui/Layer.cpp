/*
 * Links a layer record and its tree node from both sides, first releasing a different earlier node
 * that still points here.
 */
#include "gui/Layer.h"

#include "gui/LayerNode.h"

Layer::Layer(int number)
    : m_number(number)
{
}

void Layer::attachTreeNode(LayerNode *node)
{
    if (m_treeNode && m_treeNode != node && m_treeNode->getLayer() == this)
        m_treeNode->setLayer(nullptr);
    m_treeNode = node;
    if (!node)
        return;
    node->setLayer(this);
    node->setText(QStringLiteral("Layer ") + QString::number(m_number));
}
