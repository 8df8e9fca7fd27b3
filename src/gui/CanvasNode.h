#pragma once

#include <QPointer>
#include <QStandardItem>

class CanvasPanel;

// The root of a canvas's layer tree: the page node, parent of one LayerNode
// per layer (the topmost layer first). Its text is "Page" until the canvas
// names it after the page's place in the deck.
class CanvasNode : public QStandardItem
{
public:
    static constexpr int Type = QStandardItem::UserType + 1;

    explicit CanvasNode(CanvasPanel *canvas);

    // The canvas whose page this is; null once that canvas is gone.
    CanvasPanel *getCanvas() const;

    // Tells the views that the node changed.
    void refresh() { emitDataChanged(); }

    int type() const override { return Type; }

private:
    QPointer<CanvasPanel> m_canvas;
};
