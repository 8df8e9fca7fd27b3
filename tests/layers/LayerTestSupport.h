#pragma once

#include "support/ScriptedPrompter.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/Test.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

class CanvasTree;
class LayerNode;
class QMenu;
class QStandardItem;
class UndoManager;

// Rectangles of 40 x 30 filled with the colour, on the layer, side by side
// from (x, 20); not yet on a page.
XComponentList makeBoxes(int layer, int count, const QColor &fill = Qt::blue, int x = 20);

// Waits (running the event loop) until the condition holds, at most a second.
bool waitFor(const std::function<bool()> &condition);

// The program's main window on a blank project, its layer browser shown in
// the "Pages" tab, messages and questions answered by a scripted prompter.
// The tree is driven with real mouse events on its rows, the menus with
// real clicks on their items.
class LayerWindowTest : public ::testing::Test
{
protected:
    LayerWindowTest();
    ~LayerWindowTest() override;

    CanvasPanel &canvas() const { return *window->getCanvas(); }
    UndoManager &undoManager() const { return *window->getUndoManager(); }
    // The layer browser's tree now; the test fails without one.
    CanvasTree &tree() const;
    LayerNode *node(int number) const;
    QStandardItem *pageNode() const;
    // The layer nodes' texts, top first.
    QStringList treeTexts() const;
    // What the layer's row shows as its count.
    QString countText(int number) const;
    // Adds the boxes to the page through the canvas, keeping their layer.
    XComponentList addBoxes(int layer, int count, const QColor &fill = Qt::blue, int x = 20);
    // The depths of the page's objects, in list order.
    QList<int> depths() const;
    // The texts of the messages told, in order.
    QStringList messages() const;

    QPoint rowCentre(const QStandardItem *item) const;
    void click(const QStandardItem *item);
    // Press, release, double click, release: what the system sends.
    void doubleClick(const QStandardItem *item);
    // A right click on the row; the menu it opened (null when none).
    QMenu *openMenu(const QStandardItem *item);
    // Opens the row's menu and clicks through the item texts (submenus
    // first); false when an item is missing.
    bool choose(const QStandardItem *item, const QStringList &path);

    ApplicationOwner owner;
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> prompts = ScriptedPrompter::installWith({});
    QPointer<::Test> frame;
    QPointer<CanvasInternalFrame> window;
};

// Clicks the item of the menu that has the text; false when there is none.
bool clickMenuItem(QMenu *menu, const QString &text);
// The texts of the menu's items, separators as "-".
QStringList itemTexts(const QMenu *menu);

std::ostream &operator<<(std::ostream &os, const QString &text);
