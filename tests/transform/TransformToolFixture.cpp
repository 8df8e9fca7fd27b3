/*
 * Drives one transform tool at a time on a shown canvas with synthetic mouse events, and offers
 * checks on the overlay and on matrices. Construction and destruction bracket a test by setting
 * the shared tracer and the layer browser's message label, both of which outlive the fixture. A
 * test installs a tool with useTool first; presses, drags and releases then go to the canvas,
 * which passes them to its listeners.
 */
#include "TransformToolFixture.h"

#include "CanvasTool.h"
#include "MouseDrag.h"

#include "action/ActionRegistry.h"
#include "action/DrawingConstraints.h"
#include "gui/CanvasOverlay.h"
#include "gui/LayerBrowser.h"

#include <QTest>
#include <QTransform>

#include <cmath>

namespace {

void resetTracer()
{
    DrawingConstraints &tracer = DrawingConstraints::getInstance();
    tracer.setEnabled(false);
    tracer.setFreehandTrace(false);
    tracer.setSpacingAndAngle(20.0, 0.0);
}

} // namespace

TransformToolTest::TransformToolTest()
{
    LayerBrowser::setMessageLabel(&messageLine);
    resetTracer();
    canvas.resize(400, 300);
    canvas.show();
}

TransformToolTest::~TransformToolTest()
{
    // The tool may belong to the registry and live on, so it is deactivated while the canvas and
    // undo manager still exist; members are destroyed after this body.
    if (tool)
        tool->deactivate();
    canvas.clearCanvasMouseListeners();
    canvas.clearCanvasMouseMotionListeners();
    resetTracer();
    // messageLine is about to be destroyed, so the browser must not keep its address.
    LayerBrowser::setMessageLabel(nullptr);
}

ActionToTransform *TransformToolTest::useTool(const QString &key)
{
    DrawAction *registered = ActionRegistry::getTool(key);
    // A null action or one of another kind gives null, which still replaces the previous tool and
    // is returned.
    auto transform = registered ? std::dynamic_pointer_cast<ActionToTransform>(registered->shared_from_this())
                                : nullptr;
    useTool(transform);
    return transform.get();
}

void TransformToolTest::useTool(const std::shared_ptr<ActionToTransform> &own)
{
    // The old tool is passed on before the assignment below, which may drop its last reference.
    listenWithTool(canvas, undoManager, tool.get(), own);
    tool = own;
}

std::shared_ptr<XShape> TransformToolTest::addRect(double x, double y, double w, double h, int layer)
{
    return addFilledRect(canvas, QRectF(x, y, w, h), layer, QColor(200, 60, 40));
}

void TransformToolTest::press(QPoint at, Qt::MouseButton button)
{
    QTest::mousePress(&canvas, button, Qt::NoModifier, at);
}

void TransformToolTest::dragTo(QPoint at)
{
    mouseMoveHeld(&canvas, at);
}

void TransformToolTest::release(QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(&canvas, button, Qt::NoModifier, at);
}

void TransformToolTest::hover(QPoint at)
{
    mouseHover(&canvas, at);
}

void TransformToolTest::hoverAndDrag(QPoint from, const QList<QPoint> &steps)
{
    hover(from);
    press(from);
    for (const QPoint &step : steps)
        dragTo(step);
    // Without steps this is a plain click at the start point.
    release(steps.isEmpty() ? from : steps.last());
}

bool TransformToolTest::overlayEmpty()
{
    return canvas.getXorRects().isEmpty() && canvas.getXorShapes().isEmpty()
        && canvas.getOverlay().transientItemCount() == 0;
}

QRect TransformToolTest::viewRect(const QRect &pageRect) const
{
    return canvas.viewTransform().mapRect(QRectF(pageRect)).toAlignedRect();
}

::testing::AssertionResult TransformToolTest::transformsNear(const QTransform &actual, const QTransform &expected,
                                                             double tolerance)
{
    const double a[] = {actual.m11(), actual.m12(), actual.m21(), actual.m22(), actual.dx(), actual.dy()};
    const double e[] = {expected.m11(), expected.m12(), expected.m21(), expected.m22(), expected.dx(), expected.dy()};
    for (int i = 0; i < 6; ++i) {
        // Written as a negated <= so that a NaN coefficient fails; a test with > would let it
        // pass.
        if (!(std::abs(a[i] - e[i]) <= tolerance))
            return ::testing::AssertionFailure() << "coefficient " << i << ": " << a[i] << " against " << e[i];
    }
    return ::testing::AssertionSuccess();
}

QTransform TransformToolTest::changed(const XComponentPtr &element, const std::function<void(XComponent &)> &change)
{
    const XComponentPtr copy = element->clone();
    change(*copy);
    return copy->getTransform();
}

void TransformToolTest::enableTracer(double spacing, bool freehandTrace)
{
    DrawingConstraints &tracer = DrawingConstraints::getInstance();
    // Spacing and trace are set first, so the tracer never runs with old values.
    tracer.setSpacing(spacing);
    tracer.setFreehandTrace(freehandTrace);
    tracer.setEnabled(true);
}
