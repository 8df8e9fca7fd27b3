#pragma once

#include <QPointer>
#include <QTreeView>
#include <QVariant>

class CanvasPanel;
class QStandardItemModel;

// The tree view of a canvas's layer tree: the page node and its layer nodes
// (CanvasPanel::getTreeModel). When the canvas makes a new tree (another
// page), the view takes the new model before the old one goes.
//
// It keeps one extra reference, none at first, that a holder may set.
class CanvasTree : public QTreeView
{
    Q_OBJECT

public:
    explicit CanvasTree(CanvasPanel *canvas, QWidget *parent = nullptr);

    // Null once the canvas is gone.
    CanvasPanel *getCanvas() const { return m_canvas.data(); }

    const QVariant &getExtraReference() const { return m_extraReference; }
    void setExtraReference(const QVariant &reference) { m_extraReference = reference; }

private:
    // Shows the model with every node expanded.
    void showModel(QStandardItemModel *model);

    QPointer<CanvasPanel> m_canvas;
    QVariant m_extraReference;
};
