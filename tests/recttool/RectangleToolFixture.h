#pragma once

#include "action/ActionDrawRect.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "page/SlideModel.h"
#include "page/StateObserver.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include <QLabel>
#include <QPoint>

#include <gtest/gtest.h>

#include <memory>

class CountingObserver : public StateObserver
{
public:
    void update(StateObservable &, PageCanvas *) override { ++updates; }
    int updates = 0;
};

// The registered rectangle tool listening to an on-screen 400 x 300 canvas
// at zoom 1 with its undo manager; auto-edit off unless a test turns it on.
// The mouse helpers take view points, which are page points until the view
// scrolls.
class RectangleToolTest : public ::testing::Test
{
protected:
    RectangleToolTest();
    ~RectangleToolTest() override;

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // A move with the left button held: a canvas drag.
    void dragTo(QPoint at);
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // A move without a button.
    void hover(QPoint at);
    void drawRect(QPoint from, QPoint to);
    int overlayItems();
    std::shared_ptr<XShape> onlyShape();

    ApplicationOwner owner;
    QLabel messageLine;
    SlideModelPtr page = SlideModel::createDefault();
    CanvasPanel canvas{page};
    UndoManager undoManager;
    std::shared_ptr<CountingObserver> observer = std::make_shared<CountingObserver>();
    std::shared_ptr<ActionDrawRect> tool;
};
