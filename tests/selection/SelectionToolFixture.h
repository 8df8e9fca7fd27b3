#pragma once

#include "action/DrawAction.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "page/SlideModel.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include <QLabel>
#include <QList>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class OrderPopupMenu;

// A shown 600 x 450 canvas at zoom 1 on a default page with its undo
// manager and the message line, and one tool listening to it. The mouse
// helpers take view points, which are page points while the view does not
// scroll.
class SelectionToolTest : public ::testing::Test
{
protected:
    SelectionToolTest();
    ~SelectionToolTest() override;

    // The registry's tool under the key, in place of the previous one.
    DrawAction *useTool(const QString &key);
    template <typename Tool>
    Tool *useTool()
    {
        return dynamic_cast<Tool *>(useTool(Tool::key()));
    }
    // A tool of the test's own in place of the previous one.
    void useOwnTool(const std::shared_ptr<DrawAction> &own);

    // A filled shape (0, 0, w, h) placed by translate(x, y) on the layer.
    std::shared_ptr<XShape> addRect(double x, double y, double w, double h, int layer = 0);
    // The page of the selection cases: A (0, 0, 50, 50) at (100, 100), B
    // the same at (200, 100), C locked at (300, 100), D at (160, 110) on
    // layer 3, which is hidden.
    void addScene();

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void dragTo(QPoint at);
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // A move without a button.
    void hover(QPoint at);
    // Press, drags through the steps, release at the last one.
    void band(QPoint from, const QList<QPoint> &steps);
    // A press and a release at the point.
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // Both clicks of a double click at the point.
    void doubleClick(QPoint at);

    // The object context menu the tool opened, while it is open.
    OrderPopupMenu *openObjectMenu() const;
    // The page's objects in stacking order.
    XComponentList pageObjects() const { return std::as_const(*page).getElements(); }
    QString message() const { return messageLine.text(); }

    ApplicationOwner owner;
    QLabel messageLine;
    SlideModelPtr page = SlideModel::createDefault();
    CanvasPanel canvas{page};
    UndoManager undoManager;
    std::shared_ptr<DrawAction> tool;
    std::shared_ptr<XShape> a;
    std::shared_ptr<XShape> b;
    std::shared_ptr<XShape> c;
    std::shared_ptr<XShape> d;
};
