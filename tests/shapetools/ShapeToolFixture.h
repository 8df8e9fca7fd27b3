#pragma once

#include "action/ActionToDrawNew.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "gui/ToolOptionBar.h"
#include "page/SlideModel.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include <QLabel>
#include <QList>
#include <QPoint>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

// The program's registries with a published tool-option bar and a shown
// 600 x 450 canvas at zoom 1 with its undo manager; tools are chosen by key
// as the palette chooses them. Auto-edit is off and the tracer off with
// spacing 20 unless a test says otherwise. The mouse helpers take view
// points, which are page points while the view does not scroll.
class ShapeToolTest : public ::testing::Test
{
protected:
    ShapeToolTest();
    ~ShapeToolTest() override;

    // The tool under the key, activated on the canvas and listening to it.
    ActionToDrawNew *choose(const QString &key);
    template <typename Tool>
    Tool *chooseTool()
    {
        return dynamic_cast<Tool *>(choose(Tool::key()));
    }

    void press(QPoint at);
    // A move with the left button held.
    void dragTo(QPoint at);
    void release(QPoint at);
    // Press at `from`, drag through `path`, release at its last point.
    void draw(QPoint from, std::initializer_list<QPoint> path);
    // The single element on the page; null unless there is exactly one.
    std::shared_ptr<XShape> onlyShape() const;
    // The outline of the element being drawn, relative to the press point.
    GeneralPath drawnShape() const;

    ApplicationOwner owner;
    QLabel messageLine;
    ToolOptionBar bar;
    SlideModelPtr page = SlideModel::createDefault();
    CanvasPanel canvas{page};
    UndoManager undoManager;
    ActionToDrawNew *tool = nullptr;
};

// The closed or open polygons of a path's subpaths, curves by their end
// points.
QList<QPolygonF> subpaths(const GeneralPath &path);
// Whether every coordinate of the path is a finite number.
template <typename Path>
bool isFinite(const Path &path)
{
    for (const auto &segment : path) {
        for (int i = 0; i < segment.pointCount; ++i) {
            const QPointF p = segment.points[std::size_t(i)];
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return false;
        }
    }
    return true;
}
