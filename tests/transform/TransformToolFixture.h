#pragma once

#include "action/ActionToTransform.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "page/SlideModel.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// An on-screen 400 x 300 canvas at zoom 1 on a default page, with its undo
// manager and the message line, and one transform tool of the registry
// listening to it (useTool). The mouse helpers take view points, which are
// page points while the view has not scrolled. The tracer is off at the
// start and after each test.
class TransformToolTest : public ::testing::Test
{
protected:
    TransformToolTest();
    ~TransformToolTest() override;

    // The registry's tool under the key, activated on the canvas in place of
    // the previous one.
    ActionToTransform *useTool(const QString &key);
    // A tool of the test's own in place of the previous one.
    void useTool(const std::shared_ptr<ActionToTransform> &own);

    // A shape (0, 0, w, h) placed by translate(x, y), filled, on the layer.
    std::shared_ptr<XShape> addRect(double x, double y, double w, double h, int layer = 0);

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // A move with the left button held: a canvas drag.
    void dragTo(QPoint at);
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // A move without a button.
    void hover(QPoint at);
    // Hovers at `from`, then presses there, drags through the steps and
    // releases at the last one.
    void hoverAndDrag(QPoint from, const QList<QPoint> &steps);

    // Switches the recursive tracer on with the spacing (taken as it is) and
    // the freehand trace.
    static void enableTracer(double spacing, bool freehandTrace);

    // No frame, outline or transient item on the canvas.
    bool overlayEmpty();
    // Whether the two transforms agree coefficient by coefficient within
    // tolerance.
    static ::testing::AssertionResult transformsNear(const QTransform &actual, const QTransform &expected,
                                                     double tolerance);
    // The transform the element would have after `change`, made on a clone.
    static QTransform changed(const XComponentPtr &element, const std::function<void(XComponent &)> &change);
    QString message() const { return messageLine.text(); }
    QRect viewRect(const QRect &pageRect) const;

    ApplicationOwner owner;
    QLabel messageLine;
    SlideModelPtr page = SlideModel::createDefault();
    CanvasPanel canvas{page};
    UndoManager undoManager;
    std::shared_ptr<ActionToTransform> tool;
};
