#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class CanvasPanel;
class CanvasTree;
class LayerNode;
class QMenu;
class QModelIndex;
class QMouseEvent;
class QWidget;

// The mouse handling of a layer tree and the menus of its nodes. Presses on
// the tree's rows (counted: a double click comes as a press, then a second
// one):
//  - with another button than the first: the row is selected and its node's
//    menu pops up 25 to the left of and 8 below the pointer; the earlier
//    selection comes back when the menu closes;
//  - with the first button on the page node: all layers are shown again;
//  - a single click on a layer: all layers shown again, the layer made
//    active; a double click: the layer shown alone.
// Off the rows nothing happens.
class LayerPopupMenu : public QObject
{
    Q_OBJECT

public:
    static const QString &noSlotAboveText();
    static const QString &noSlotBelowText();
    // Where a menu opens, from the pointer in the tree's viewport.
    static constexpr QPoint MENU_OFFSET{-25, 8};

    // Listens to the tree's rows; it goes with the tree.
    explicit LayerPopupMenu(CanvasTree *tree);

    // The page node's menu: show, hide, lock and unlock all layers, and the
    // two submenus "Insert layer above" and "Insert layer below" with an
    // item "layer N" (carrying N as its "layer" property) for every layer.
    static QMenu *createPageMenu(CanvasPanel *canvas, QWidget *parent);
    // A layer node's menu: insert above and below, delete, hide or show,
    // lock, unlock, and the swaps with the layer node above and below where
    // there is one.
    static QMenu *createLayerMenu(CanvasPanel *canvas, LayerNode *node, QWidget *parent);

    // The node menu shown now; null when none.
    QMenu *getShownMenu() const { return m_menu.data(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the press was taken (the tree leaves it alone).
    bool pressed(const QMouseEvent &event, int clickCount);
    void popUp(const QModelIndex &row, const QPoint &position);

    QPointer<CanvasTree> m_tree;
    QPointer<QWidget> m_viewport;
    QPointer<QMenu> m_menu;
};
