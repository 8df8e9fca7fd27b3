#include "gui/CanvasTree.h"

#include "gui/CanvasPanel.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>

CanvasTree::CanvasTree(CanvasPanel *canvas, QWidget *parent)
    : QTreeView(parent), m_canvas(canvas)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click shows a layer alone; it never folds the page node.
    setExpandsOnDoubleClick(false);
    setItemsExpandable(false);
    if (!canvas)
        return;
    showModel(canvas->getTreeModel());
    connect(canvas, &CanvasPanel::treeModelChanged, this, &CanvasTree::showModel);
}

void CanvasTree::showModel(QStandardItemModel *model)
{
    // The view does not delete the selection model of a model it leaves.
    QItemSelectionModel *oldSelection = selectionModel();
    setModel(model);
    if (oldSelection && oldSelection != selectionModel())
        oldSelection->deleteLater();
    expandAll();
    // A model that goes without a successor (the canvas let go of its
    // page) leaves an empty tree with a selection of its own.
    if (model) {
        connect(model, &QObject::destroyed, this, [this] {
            if (!this->model())
                showModel(nullptr);
        });
    }
}
