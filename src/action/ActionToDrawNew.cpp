/*
 * Turns a press, a drag and a release into one new shape element, which can then stay in hand for
 * editing. mousePressed makes the element, mouseDragged takes an outline from buildDragStep to
 * showShape, and commitObject puts the result on the canvas with an undo record. During an edit,
 * drags go to a FreeTransformMonitor instead and finishMonitor records them. The flags ready and
 * editMode tell idle, drawing and editing apart, and resetAction leads back to idle. Previews and
 * the start handle are toggled on the overlay, so their shown flags must match what is really
 * there.
 */
#include "action/ActionToDrawNew.h"

#include "action/AutoScroll.h"
#include "action/DrawingConstraints.h"
#include "action/FreeTransformMonitor.h"
#include "action/ToolCursors.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XorOverlay.h"
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoAtomDelete.h"
#include "xundo/UndoManager.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace {

// A square cap reaches half the width past an end, so a ribbon along (0, 0) to (20, 0) covers x
// from -4.5 to 24.5 and y from -4.5 to 4.5.
constexpr float ribbonWidth = 9.0f;
constexpr float ribbonMiterLimit = 10.0f;
// The repaint around the press point that clears a start handle.
constexpr int handleClearance = 5;

} // namespace

ActionToDrawNew::ActionToDrawNew()
    : ribbonStroke(defaultRibbonStroke()),
      editHint(QStringLiteral("Now you can edit or transform the object. Right click to finish editing. "
                              "The auto-edit mode can be turned off from the tool bar."))
{
    statusText.reserve(120);
}

ActionToDrawNew::~ActionToDrawNew() = default;

GenericStrokePtr ActionToDrawNew::defaultRibbonStroke()
{
    return StrokeFactory::createStroke(
        BasicStrokeParam(ribbonWidth, GenericStroke::CAP_SQUARE, GenericStroke::JOIN_MITER, ribbonMiterLimit));
}

// The stroke must stay non-null, since ribbonOutline calls it without a test.
void ActionToDrawNew::setRibbonStroke(const GenericStrokePtr &stroke)
{
    if (stroke)
        ribbonStroke = stroke;
}

GeneralPath ActionToDrawNew::ribbonOutline(const GeneralPath &shape) const
{
    QPainterPathStroker stroker;
    ribbonStroke->configureStroker(stroker);
    QPainterPath area = stroker.createStroke(shape.toPainterPath()).simplified();
    // simplified() answers a path with the odd-even rule, so the winding rule has to be set after
    // it, not before.
    area.setFillRule(Qt::WindingFill);
    GeneralPath outline = GeneralPath::fromPainterPath(area);
    outline.setWindingRule(GeneralPath::WIND_NON_ZERO);
    return outline;
}

void ActionToDrawNew::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    // createEditor runs only while the registry has no panel under this key; a panel registered
    // earlier is used again.
    const QString key = getActionName();
    if (!ToolEditorRegistry::getEditor(key))
        ToolEditorRegistry::registerEditor(createEditor(), key);
    DrawAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::showIdle(XShape::typeName());
}

std::optional<ActionToDrawNew::DragStep> ActionToDrawNew::buildDragStep(int, int)
{
    return std::nullopt;
}

GeneralPath ActionToDrawNew::ribbonIfOn(const GeneralPath &shape) const
{
    return ribbonMode ? ribbonOutline(shape) : shape;
}

const GeneralPath &ActionToDrawNew::appendToTrail(const GeneralPath &shape)
{
    tracePath.append(shape, false);
    return tracePath;
}

// The ribbon is applied before the tracer, so in ribbon mode the trail collects ribbon areas and
// not bare outlines.
ActionToDrawNew::DragStep ActionToDrawNew::basicShapeStep(const ShapeOrigin &basic, int dx, int dy)
{
    DragStep step{basic.buildOutline(), basic, QString()};
    if (ribbonMode) {
        step.shape = ribbonOutline(step.shape);
        // The stroked area is no longer what `basic` would build, so the origin must not name it.
        step.origin = ShapeOrigin();
    }
    DrawingConstraints &constraints = getConstraints();
    if (constraints.isEnabled()) {
        // A rejected shape leaves the trail as it was, and the trail is what shows. If the tracer
        // takes the first and third of three steps, the second step shows one shape and the third
        // shows two, which a release then commits as one element.
        if (constraints.acceptShape(&step.shape, float(dx), float(dy)))
            tracePath.append(step.shape, false);
        step.shape = tracePath;
        step.origin = ShapeOrigin();
    }
    return step;
}

QString ActionToDrawNew::sizeText(const QString &widthLabel, const QString &heightLabel, double width,
                                  double height)
{
    const UnitFormatter &units = UnitFormatter::getInstance();
    return widthLabel + QStringLiteral(": ") + units.formatLength(width) + QStringLiteral(", ") + heightLabel
           + QStringLiteral(": ") + units.formatLength(height);
}

void ActionToDrawNew::mouseDragged(const CMouseEvent &event)
{
    if (!isFirstButton(event) || !element)
        return;
    if (editMode) {
        dragMonitor(event);
        return;
    }
    if (ready)
        return;
    // Scrolling comes first, because its result tells showShape whether an old preview is left to
    // take down. The offset counts from the press: pressed at (100, 50), a pointer at (130, 75)
    // gives (30, 25).
    const bool scrolled = autoScroll(event.getCanvasX(), event.getCanvasY());
    const std::optional<DragStep> step = buildDragStep(event.getX() - pressX, event.getY() - pressY);
    if (!step) {
        // The element keeps its outline; a scroll dropped its preview.
        if (scrolled && !m_previewShown) {
            toggleElementOutline();
            m_previewShown = true;
        }
        return;
    }
    showShape(step->shape, step->origin, event.getCanvasX(), event.getCanvasY(), scrolled);
    statusText = step->message;
    LayerBrowser::showMessage(statusText);
}

// A second call at the same point takes the handle away again, so pressX and pressY must not
// change while it is shown.
void ActionToDrawNew::toggleStartHandle()
{
    if (CanvasPanel *canvas = getCanvas()) {
        drawHandle(pressX, pressY, canvas->getViewGraphics());
        m_startHandleShown = !m_startHandleShown;
    }
}

void ActionToDrawNew::removeStartHandle()
{
    if (m_startHandleShown)
        toggleStartHandle();
}

// The outline is computed from the element's present shape and transform. To take a preview down,
// this has to run before either is changed.
void ActionToDrawNew::toggleElementOutline()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !element)
        return;
    const QPainterPath outline = element->getTransformedShape().toPainterPath();
    canvas->getViewGraphics().toggleShape(outline, canvas->getXorColor(), canvas->getXorStroke());
}

void ActionToDrawNew::showShape(const GeneralPath &shape, const ShapeOrigin &origin, float x, float y,
                                bool scrolled)
{
    if (element)
        showShape(shape, origin, element->getTransform(), x, y, scrolled);
}

void ActionToDrawNew::showShape(const GeneralPath &shape, const ShapeOrigin &origin, const QTransform &placement,
                                float x, float y, bool scrolled)
{
    if (!element)
        return;
    // A scroll repainted the canvas and dropped the old preview with it.
    if (m_previewShown && !scrolled)
        toggleElementOutline();
    element->setTransform(placement);
    element->setShape(shape, origin);
    toggleElementOutline();
    m_previewShown = true;
    lastX = x;
    lastY = y;
}

void ActionToDrawNew::showFrame()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !element)
        return;
    // Kept because the element may have moved or changed size by the time eraseFrame needs the
    // rectangle that was drawn.
    m_frame = element->getHitBounds();
    canvas->drawXorFrame(m_frame);
    m_frameShown = true;
}

void ActionToDrawNew::eraseFrame()
{
    if (!m_frameShown)
        return;
    m_frameShown = false;
    if (CanvasPanel *canvas = getCanvas())
        canvas->eraseXorFrame(m_frame);
}

void ActionToDrawNew::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // Another button ends a running edit without opening a menu. Outside an edit it tries the
    // topmost object's menu, and resets when menus are not allowed or nothing is hit.
    if (!isFirstButton(event)) {
        if (editMode)
            resetAction();
        else if (!isContextMenuAllowed() || !pickTopmost(event, true, nullptr))
            resetAction();
        return;
    }
    if (editMode) {
        if (startHandleDrag(event))
            return;
        // A press away from the handles ends the edit and starts anew.
        resetAction();
    }
    // The reset above sets ready, so the press that ended an edit goes on to start a new element.
    // A press during an unfinished drawing stops here and leaves its element alone.
    if (!ready)
        return;

    pressX = event.getX();
    pressY = event.getY();
    lastX = float(pressX);
    lastY = float(pressY);
    lastViewX = AutoScroll::viewX(*canvas, float(pressX));
    lastViewY = AutoScroll::viewY(*canvas, float(pressY));
    DrawingConstraints &constraints = getConstraints();
    setConstraintActive(constraints.isEnabled());

    element = std::make_shared<XShape>();
    ObjectConfigurerRegistry::applyCurrentStyle(element);
    ready = false;
    m_previewShown = false;

    tracePath = GeneralPath();
    // Shapes are relative to the press point: after a press at (120, 80), local (0, 0) lies at
    // page (120, 80). The tracer restarts at (0, 0) below for the same reason, as basicShapeStep
    // gives it offsets from the press.
    tracePath.moveTo(0.0, 0.0);

    element->setTransform(QTransform::fromTranslate(pressX, pressY));
    m_startHandleShown = false;
    toggleStartHandle();

    if (constraints.isEnabled())
        constraints.restart(0.0f, 0.0f);
    element->setShape(tracePath);
    ToolEditorRegistry::resumeCurrentEditor();
}

bool ActionToDrawNew::startHandleDrag(const CMouseEvent &event)
{
    if (!editMode)
        return false;
    pressX = event.getX();
    pressY = event.getY();
    // Null when no handle was hit. It replaces any former monitor, so the reset that then follows
    // in mousePressed finds no gesture to take back and recorded edits stay.
    monitor = FreeTransformMonitor::createMonitor(pressX, pressY, element);
    m_monitorDragged = false;
    return monitor != nullptr;
}

// After a scroll the flags are lowered without toggling, since another toggle would put the
// dropped items back up.
bool ActionToDrawNew::autoScroll(float x, float y)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !AutoScroll::scroll(*canvas, x, y, lastViewX, lastViewY))
        return false;
    // The view change dropped the transient overlay items.
    m_startHandleShown = false;
    m_previewShown = false;
    return true;
}

void ActionToDrawNew::mouseReleased(const CMouseEvent &event)
{
    if (!isFirstButton(event) || ready)
        return;
    // A release at the press point drops a new element, or ends the edit with its unrecorded steps
    // taken back. pressX and pressY outlive the reset, so a press at (100, 40) repaints the 10 by
    // 10 square from (95, 35).
    if (event.getX() == pressX && event.getY() == pressY) {
        resetAction();
        if (CanvasPanel *canvas = getCanvas())
            canvas->repaintObject(QRectF(pressX - handleClearance, pressY - handleClearance, 2 * handleClearance,
                                         2 * handleClearance));
        return;
    }
    if (!editMode)
        commitObject();
    else if (element && monitor)
        finishMonitor();
}

void ActionToDrawNew::finishMonitor()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // The record first: finishing may let go of the copy it is made from.
    recordEdit(monitor->createUndoAtom(getCurrentPage()));
    monitor->finish(element);
    eraseFrame();
    canvas->repaintObject(QRectF(monitor->getStartBounds()));
    canvas->repaintObject(QRectF(element->getRepaintBounds()));
    showFrame();
    // Dropped once its change is recorded. m_monitorDragged is still set, so with the monitor in
    // place a later resetAction would undo the finished edit.
    monitor.reset();
}

void ActionToDrawNew::restoreStartState()
{
    // A gesture that ends unrecorded (released where it started, or cut
    // short) changes nothing: the steps and their rounding are taken back.
    if (const UndoAtomPtr record = monitor->createUndoAtom(getCurrentPage()))
        record->undo();
}

bool ActionToDrawNew::dragMonitor(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!editMode || !element || !monitor || !canvas)
        return false;
    // The element follows the pointer: its area before and after the step
    // is painted again, and nothing more.
    const QRect before = element->getRepaintBounds();
    eraseFrame();
    monitor->drag(event);
    m_monitorDragged = true;
    showFrame();
    canvas->repaintObject(QRectF(before));
    canvas->repaintObject(QRectF(element->getRepaintBounds()));
    return true;
}

void ActionToDrawNew::commitObject()
{
    CanvasPanel *canvas = getCanvas();
    if (!element || !canvas)
        return;
    // The overlay items go while the element still has the outline they were drawn with; with the
    // flags down, a later reset does not toggle them up again.
    removeStartHandle();
    if (m_previewShown) {
        toggleElementOutline();
        m_previewShown = false;
    }
    canvas->addObject(element);

    auto record = std::make_shared<UndoAtomCreate>(getCurrentPage(), element);
    record->setPresentationName(QStringLiteral("Create Object"));
    record->setPresentationName(getDescription());
    recordEdit(record);

    // ready stays false during an edit, so the element is held until resetAction. With auto-edit
    // off that happens at once, and the next press can draw.
    editMode = autoEditMode;
    if (!editMode) {
        resetAction();
        return;
    }
    ObjectConfigurerRegistry::configure(element, this);
    showFrame();
    canvas->repaintObject(element->getTransformedShape().toPainterPath());
    LayerBrowser::showMessage(editHint);
}

void ActionToDrawNew::mouseMoved(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!editMode || !element || !canvas)
        return;
    const ToolCursor cursor = FreeTransformMonitor::cursorFor(element->getHitBounds(), event.getX(), event.getY());
    // The canvas is asked only when the cursor differs from the last one set, as this runs again
    // with the pointer's moves.
    if (cursor != m_cursorShown) {
        canvas->setCursor(ToolCursors::cursor(cursor));
        m_cursorShown = cursor;
    }
}

// Also serves a drawing that is cut short: an element not yet committed is let go and never
// reaches the page. Without an element it does nothing, so it may be called repeatedly.
void ActionToDrawNew::resetAction()
{
    if (!element)
        return;
    if (monitor && m_monitorDragged)
        restoreStartState();
    CanvasPanel *canvas = getCanvas();
    eraseFrame();
    removeStartHandle();
    if (m_previewShown) {
        toggleElementOutline();
        m_previewShown = false;
    }
    if (canvas) {
        canvas->repaintObject(element->getTransformedShape().toPainterPath());
        canvas->unsetCursor();
    }
    m_cursorShown = ToolCursor::Arrow;
    ObjectConfigurerRegistry::release(XShape::typeName());
    LayerBrowser::showMessage(QString());
    editMode = false;
    ready = true;
    // Let go last, because the steps above need the element for its outline and the monitor for
    // the state at the start.
    element.reset();
    monitor.reset();
}

void ActionToDrawNew::deactivate()
{
    DrawAction::deactivate();
}

void ActionToDrawNew::finishAction()
{
    commitObject();
}

void ActionToDrawNew::updateObject(const XComponentPtr &changed, const GenericStrokePtr &stroke, const QVariant &,
                                   const UndoAtomPtr &undoAtom)
{
    CanvasPanel *canvas = getCanvas();
    if (canvas && stroke && changed) {
        eraseFrame();
        if (changed == element)
            showFrame();
        // The stroked outline is used because the painted line reaches past the bare shape by part
        // of its width.
        canvas->repaintObject(stroke->createStrokedShape(changed->getTransformedShape().toPainterPath()));
    }
    // The record is taken even when there was nothing to repaint.
    if (undoAtom)
        recordEdit(undoAtom);
}

void ActionToDrawNew::takeElementOffPage(const QString &recordName)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // Measured before the removal. The index that removeObject answers goes into the record; a
    // negative one means the element was not on the page, and then nothing is recorded.
    const QRectF area(element->getRepaintBounds());
    const int index = canvas->removeObject(element);
    canvas->repaintObject(area);
    if (index < 0)
        return;
    auto record = std::make_shared<UndoAtomDelete>(index, getCurrentPage(), element);
    record->setPresentationName(recordName);
    if (UndoManager *undoManager = getUndoManager())
        undoManager->addEdit(record);
}
