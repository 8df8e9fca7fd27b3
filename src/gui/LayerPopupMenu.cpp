/*
 * Turns mouse presses on a layer tree's rows into canvas commands and builds the context menus of
 * its nodes. An event filter on the tree's viewport hands presses to pressed(), which either
 * changes the solo and active layer or calls popUp(). Menu items keep guarded references to canvas
 * and node and look them up again when chosen, since either may be gone by then. popUp() selects
 * the clicked row while its menu is open and restores the earlier selection when the menu hides.
 * Commands run inside runGuarded(), so an exception becomes a message instead of passing through
 * Qt's event dispatch.
 */
#include "gui/LayerPopupMenu.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasNode.h"
#include "gui/CanvasPanel.h"
#include "gui/CanvasTree.h"
#include "gui/Layer.h"
#include "gui/LayerNode.h"
#include "gui/Prompter.h"

#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QStandardItemModel>

#include <exception>
#include <functional>

namespace {

const QString &messageTitle()
{
    static const QString title = QStringLiteral("Message");
    return title;
}

// A layer node named by its place in its model, looked up when a menu item
// is chosen: by then the node may be gone.
class NodeRef
{
public:
    // A null node, or one that is in no model, gives an empty reference for which get() returns
    // null. The persistent index follows the node when rows are inserted or moved around it and
    // turns invalid when its row is removed.
    explicit NodeRef(LayerNode *node)
        : m_model(node ? node->model() : nullptr), m_index(node ? node->index() : QModelIndex())
    {
    }

    LayerNode *get() const
    {
        // The model is tested first: its QPointer is null once the model has been destroyed, and
        // the index must not be used after that.
        if (!m_model || !m_index.isValid() || m_index.model() != m_model)
            return nullptr;
        QStandardItem *item = m_model->itemFromIndex(m_index);
        // The type is checked before the static_cast, because the model also holds items that are
        // not layer nodes, such as the page node.
        return item && item->type() == LayerNode::Type ? static_cast<LayerNode *>(item) : nullptr;
    }

    // The layer node beside it in the tree (-1 above, +1 below); null when
    // there is none.
    LayerNode *sibling(int step) const
    {
        LayerNode *node = get();
        // QStandardItem::parent() is null for a top-level item, so a node at that level has no
        // siblings here.
        QStandardItem *parent = node ? node->parent() : nullptr;
        if (!parent)
            return nullptr;
        // child() returns null for a row out of range, so the ends need no test: row 0 with step
        // -1 asks for child(-1) and gets null.
        QStandardItem *item = parent->child(node->row() + step);
        return item && item->type() == LayerNode::Type ? static_cast<LayerNode *>(item) : nullptr;
    }

private:
    QPointer<QStandardItemModel> m_model;
    QPersistentModelIndex m_index;
};

// Runs a command of the tree or of a menu: a failure is told over the owner
// and leaves the tree usable.
void runGuarded(QWidget *owner, const std::function<void()> &command)
{
    // Commands are started from signal handlers and event filters, and Qt does not support
    // exceptions leaving those, so nothing may escape from here.
    try {
        command();
    } catch (const std::exception &error) {
        Prompter::get().inform(owner, QStringLiteral("Error"), QString::fromUtf8(error.what()));
    } catch (...) {
        Prompter::get().inform(owner, QStringLiteral("Error"), QStringLiteral("The layer command failed."));
    }
}

// Adds an item that runs `command` on the canvas while the canvas lives.
void addItem(QMenu *menu, const QString &text, CanvasPanel *canvas, std::function<void(CanvasPanel &)> command)
{
    QPointer<CanvasPanel> target(canvas);
    QAction *item = menu->addAction(text);
    // The menu is the context object, so the connection ends with it. The canvas is held by a
    // QPointer because it can be destroyed while the menu is still open.
    QObject::connect(item, &QAction::triggered, menu, [target, command = std::move(command)] {
        if (target)
            runGuarded(target, [&] { command(*target); });
    });
}

// A layer node's item: `command` runs with the node and its layer while both
// are there.
void addNodeItem(QMenu *menu, const QString &text, CanvasPanel *canvas, LayerNode *node,
                 std::function<void(CanvasPanel &, LayerNode &, Layer &)> command)
{
    const NodeRef ref(node);
    // The reference is captured by value and resolved when the item is triggered. If the node has
    // left its model or has no layer by then, the item does nothing.
    addItem(menu, text, canvas, [ref, command = std::move(command)](CanvasPanel &target) {
        LayerNode *current = ref.get();
        if (current && current->getLayer())
            command(target, *current, *current->getLayer());
    });
}

// "Insert layer above" or "below": an item per layer number, ascending.
void addInsertMenu(QMenu *menu, const QString &title, CanvasPanel *canvas, bool above)
{
    QMenu *submenu = menu->addMenu(title);
    // The numbers are read while the menu is built, so a layer added later has no item in this
    // submenu. Layer 3, for example, gets the item "layer 3" with the property value 3.
    for (int number : canvas->getLayerNumbers()) {
        QPointer<CanvasPanel> target(canvas);
        QAction *item = submenu->addAction(QStringLiteral("layer ") + QString::number(number));
        item->setProperty("layer", number);
        QObject::connect(item, &QAction::triggered, submenu, [target, item, above] {
            if (!target)
                return;
            runGuarded(target, [&] {
                // The number the item carries; nothing when that layer is gone.
                Layer *layer = target->getLayer(item->property("layer").toInt());
                if (!layer || !layer->getTreeNode())
                    return;
                if (above)
                    target->insertLayerAbove(layer->getTreeNode());
                else
                    target->insertLayerBelow(layer->getTreeNode());
            });
        });
    }
}

} // namespace

const QString &LayerPopupMenu::noSlotAboveText()
{
    static const QString text = QStringLiteral("Sorry, no immediate layer slot is available above current layer.");
    return text;
}

const QString &LayerPopupMenu::noSlotBelowText()
{
    static const QString text = QStringLiteral("Sorry, no immediate layer slot is available below current layer.");
    return text;
}

LayerPopupMenu::LayerPopupMenu(CanvasTree *tree)
    : QObject(tree), m_tree(tree), m_viewport(tree ? tree->viewport() : nullptr)
{
    // A scroll area's mouse events arrive at its viewport, not at the tree itself, so the filter
    // has to sit there.
    if (m_viewport)
        m_viewport->installEventFilter(this);
}

QMenu *LayerPopupMenu::createPageMenu(CanvasPanel *canvas, QWidget *parent)
{
    // The menu belongs to `parent`. Without a canvas it is returned empty, not null.
    auto *menu = new QMenu(parent);
    if (!canvas)
        return menu;
    addItem(menu, QStringLiteral("Show All Layers"), canvas, [](CanvasPanel &c) { c.setAllLayersVisible(true); });
    addItem(menu, QStringLiteral("Hide All Layers"), canvas, [](CanvasPanel &c) { c.setAllLayersVisible(false); });
    menu->addSeparator();
    addItem(menu, QStringLiteral("Lock All"), canvas, [](CanvasPanel &c) { c.setAllLocked(true); });
    // The editor's command: it unlocks the window it works on.
    addItem(menu, QStringLiteral("Unlock All"), canvas, [](CanvasPanel &) {
        // The editor and its working canvas are looked up when the item is chosen; if either is
        // missing, nothing is unlocked.
        CanvasEditor *editor = CanvasEditor::getCurrentEditor();
        if (CanvasPanel *working = editor ? editor->getWorkingCanvas() : nullptr)
            working->setAllLocked(false);
    });
    menu->addSeparator();
    addInsertMenu(menu, QStringLiteral("Insert layer above"), canvas, true);
    addInsertMenu(menu, QStringLiteral("Insert layer below"), canvas, false);
    return menu;
}

QMenu *LayerPopupMenu::createLayerMenu(CanvasPanel *canvas, LayerNode *node, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    if (!canvas || !node || !node->getLayer())
        return menu;
    addNodeItem(menu, QStringLiteral("Insert Upper Layer"), canvas, node, [](CanvasPanel &c, LayerNode &n, Layer &) {
        // A false result means that no layer was inserted, and the user is told so over the
        // canvas.
        if (!c.insertLayerAbove(&n))
            Prompter::get().inform(&c, messageTitle(), noSlotAboveText());
    });
    addNodeItem(menu, QStringLiteral("Insert Lower Layer"), canvas, node, [](CanvasPanel &c, LayerNode &n, Layer &) {
        if (!c.insertLayerBelow(&n))
            Prompter::get().inform(&c, messageTitle(), noSlotBelowText());
    });
    addNodeItem(menu, QStringLiteral("Delete Layer"), canvas, node,
                [](CanvasPanel &c, LayerNode &n, Layer &) { c.deleteLayer(&n); });
    menu->addSeparator();
    // The choice between hide and show is made once, from the layer's state while the menu is
    // built. Lock and unlock are both offered whatever the state.
    if (node->getLayer()->isVisible())
        addNodeItem(menu, QStringLiteral("Hide Layer"), canvas, node,
                    [](CanvasPanel &c, LayerNode &, Layer &l) { c.setLayerVisible(&l, false); });
    else
        addNodeItem(menu, QStringLiteral("Show Layer"), canvas, node,
                    [](CanvasPanel &c, LayerNode &, Layer &l) { c.setLayerVisible(&l, true); });
    addNodeItem(menu, QStringLiteral("Lock Layer"), canvas, node,
                [](CanvasPanel &c, LayerNode &, Layer &l) { c.setLayerLocked(&l, true); });
    addNodeItem(menu, QStringLiteral("Unlock Layer"), canvas, node,
                [](CanvasPanel &c, LayerNode &, Layer &l) { c.setLayerLocked(&l, false); });
    menu->addSeparator();
    // The siblings decide which swap items exist: with three layer nodes under one parent, the
    // first gets the lower swap, the last the upper one and the middle one both. The neighbour is
    // looked up again when the item is chosen, so it is the one standing there at that moment.
    const NodeRef ref(node);
    if (ref.sibling(-1))
        addNodeItem(menu, QStringLiteral("Swap (Upper Layer)"), canvas, node,
                    [ref](CanvasPanel &c, LayerNode &n, Layer &) { c.swapLayers(&n, ref.sibling(-1)); });
    if (ref.sibling(+1))
        addNodeItem(menu, QStringLiteral("Swap (Lower Layer)"), canvas, node,
                    [ref](CanvasPanel &c, LayerNode &n, Layer &) { c.swapLayers(&n, ref.sibling(+1)); });
    return menu;
}

bool LayerPopupMenu::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the viewport still sends events while the tree is
    // being destroyed, when the tree may not be looked at any more.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    if (!m_viewport || watched != m_viewport.data() || !m_tree)
        return false;
    // Stays false if pressed() throws, so the tree then still handles the press itself.
    bool taken = false;
    runGuarded(m_tree, [&] {
        taken = pressed(*static_cast<QMouseEvent *>(event), type == QEvent::MouseButtonDblClick ? 2 : 1);
    });
    return taken;
}

bool LayerPopupMenu::pressed(const QMouseEvent &event, int clickCount)
{
    // The event was sent to the viewport, so its position is already in the coordinates that
    // indexAt() expects.
    const QPoint position = event.position().toPoint();
    const QModelIndex row = m_tree->indexAt(position);
    CanvasPanel *canvas = m_tree->getCanvas();
    if (!row.isValid() || !canvas)
        return false;
    if (event.button() != Qt::LeftButton) {
        popUp(row, position);
        // Taking the press keeps the tree from changing the selection that popUp() has just set.
        return true;
    }
    auto *model = qobject_cast<QStandardItemModel *>(m_tree->model());
    QStandardItem *item = model ? model->itemFromIndex(row) : nullptr;
    if (!item)
        return false;
    if (item->type() == CanvasNode::Type) {
        canvas->clearSoloLayer();
        canvas->update();
    } else if (item->type() == LayerNode::Type) {
        auto *node = static_cast<LayerNode *>(item);
        // The first press of a double click has already gone through the single-click branch, so
        // the layer was made active before it is shown alone.
        if (clickCount >= 2) {
            canvas->showOnlyLayer(node);
        } else {
            canvas->clearSoloLayer();
            canvas->setActiveLayer(node->getLayer());
            canvas->update();
        }
    }
    // The press is left to the tree as well, which does its usual selecting and expanding.
    return false;
}

void LayerPopupMenu::popUp(const QModelIndex &row, const QPoint &position)
{
    CanvasPanel *canvas = m_tree->getCanvas();
    auto *model = qobject_cast<QStandardItemModel *>(m_tree->model());
    QStandardItem *item = model ? model->itemFromIndex(row) : nullptr;
    if (!item)
        return;
    // Closing a menu that is still open runs its aboutToHide handler at once, which restores the
    // selection from before it. This has to come before the selection is recorded below; otherwise
    // the old menu's temporary row would be taken for the user's selection.
    if (m_menu)
        m_menu->close();
    QItemSelectionModel *selection = m_tree->selectionModel();
    const QItemSelection earlier = selection->selection();
    const QPersistentModelIndex earlierCurrent(selection->currentIndex());
    selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    QMenu *menu = item->type() == LayerNode::Type
                      ? createLayerMenu(canvas, static_cast<LayerNode *>(item), m_tree)
                      : createPageMenu(canvas, m_tree);
    m_menu = menu;
    QPointer<QItemSelectionModel> selectionRef(selection);
    connect(menu, &QMenu::aboutToHide, this, [selectionRef, earlier, earlierCurrent, menu] {
        if (selectionRef) {
            // The current index is restored with NoUpdate so that it leaves the selection alone;
            // the next call then replaces the selection with the recorded one.
            selectionRef->setCurrentIndex(earlierCurrent, QItemSelectionModel::NoUpdate);
            selectionRef->select(earlier, QItemSelectionModel::ClearAndSelect);
        }
        // After the chosen item has run.
        menu->deleteLater();
    });
    // popup() returns at once, so the clean-up hangs on aboutToHide. A pointer at (100, 40) in the
    // viewport opens the menu at (75, 48), converted to screen coordinates.
    menu->popup(m_tree->viewport()->mapToGlobal(position + MENU_OFFSET));
}
