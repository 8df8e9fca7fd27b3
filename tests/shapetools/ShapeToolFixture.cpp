/*
 * Ties a test's message label, option bar and canvas into the program's class-wide state, sends
 * mouse events to the canvas and reads the drawn shapes back as polygons. The constructor
 * publishes pointers to the fixture's own members and the destructor withdraws them before those
 * members go. In between, `choose` keeps a single tool listening, so the mouse helpers act on
 * whichever tool was chosen last.
 */
#include "ShapeToolFixture.h"

#include "MouseDrag.h"

#include "action/AbstractActionToDrawArc.h"
#include "action/ActionRegistry.h"
#include "action/DrawingConstraints.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/LayerBrowser.h"

#include <QTest>

ShapeToolTest::ShapeToolTest()
{
    LayerBrowser::setMessageLabel(&messageLine);
    ToolEditorRegistry::setToolOptionBar(&bar);
    bar.show();
    DrawAction::autoEditMode = false;
    DrawingConstraints &constraints = DrawingConstraints::getInstance();
    constraints.setEnabled(false);
    constraints.setSpacingAndAngle(20.0, 0.0);
    canvas.resize(600, 450);
    canvas.show();
}

ShapeToolTest::~ShapeToolTest()
{
    // Comes first, while the canvas and the undo manager that the tool was activated with still
    // exist.
    if (tool)
        tool->deactivate();
    canvas.clearCanvasMouseListeners();
    canvas.clearCanvasMouseMotionListeners();
    ToolEditorRegistry::setToolOptionBar(nullptr);
    LayerBrowser::setMessageLabel(nullptr);
    DrawAction::autoEditMode = true;
    DrawingConstraints::getInstance().setEnabled(false);
    // The arc settings are class-wide.
    AbstractActionToDrawArc::setArcType(AbstractActionToDrawArc::WHOLE_ELLIPSE);
    AbstractActionToDrawArc::setArcStart(AbstractActionToDrawArc::DEFAULT_ARC_START);
    AbstractActionToDrawArc::setArcExtent(AbstractActionToDrawArc::DEFAULT_ARC_EXTENT);
}

ActionToDrawNew *ShapeToolTest::choose(const QString &key)
{
    if (tool)
        tool->deactivate();
    // The previous tool must stop listening, or it would answer the same mouse events as the new
    // one.
    canvas.clearCanvasMouseListeners();
    canvas.clearCanvasMouseMotionListeners();
    // Null when the activated tool is of another type; no listener is added then, and `drawnShape`
    // returns an empty path.
    tool = dynamic_cast<ActionToDrawNew *>(ActionRegistry::activateTool(key, &canvas, &undoManager));
    if (tool) {
        // Shares the existing ownership. A new `shared_ptr` made from the raw pointer would delete
        // the tool a second time.
        const auto listener = std::dynamic_pointer_cast<ActionToDrawNew>(tool->shared_from_this());
        canvas.addCanvasMouseListener(listener);
        canvas.addCanvasMouseMotionListener(listener);
    }
    return tool;
}

void ShapeToolTest::press(QPoint at)
{
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, at);
}

void ShapeToolTest::dragTo(QPoint at)
{
    mouseMoveHeld(&canvas, at);
}

void ShapeToolTest::release(QPoint at)
{
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, at);
}

void ShapeToolTest::draw(QPoint from, std::initializer_list<QPoint> path)
{
    press(from);
    for (const QPoint &at : path)
        dragTo(at);
    // An empty path makes this a plain click, released where it was pressed.
    release(path.size() > 0 ? *(path.end() - 1) : from);
}

std::shared_ptr<XShape> ShapeToolTest::onlyShape() const
{
    const XComponentList &elements = page->getElements();
    // Also null when the single element is not an XShape.
    return elements.size() == 1 ? std::dynamic_pointer_cast<XShape>(elements.first()) : nullptr;
}

GeneralPath ShapeToolTest::drawnShape() const
{
    return tool && tool->getElement() ? tool->getElement()->getShape() : GeneralPath();
}

QList<QPolygonF> subpaths(const GeneralPath &path)
{
    QList<QPolygonF> polygons;
    for (const auto &segment : path) {
        // Each move starts a polygon, and points ahead of the first move are dropped. A close
        // segment adds no point, so a closed square comes out with four points unless its path
        // returns to the start by itself.
        if (segment.type == GeneralPath::SEG_MOVETO)
            polygons.append(QPolygonF());
        if (segment.type != GeneralPath::SEG_CLOSE && !polygons.isEmpty())
            polygons.last().append(segment.endPoint());
    }
    return polygons;
}
