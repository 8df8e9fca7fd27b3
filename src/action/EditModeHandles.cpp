#include "action/EditModeHandles.h"

#include "action/DrawAction.h"
#include "action/FreeTransformMonitor.h"
#include "action/ToolCursors.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "xcomponent/XComponent.h"

EditModeHandles::EditModeHandles(DrawAction &tool) : m_tool(tool) {}

EditModeHandles::~EditModeHandles() = default;

void EditModeHandles::showFrame(const XComponentPtr &element)
{
    eraseFrame();
    CanvasPanel *canvas = m_tool.getCanvas();
    if (!canvas || !element)
        return;
    m_frame = element->getHitBounds();
    canvas->drawXorFrame(m_frame);
    m_frameShown = true;
}

void EditModeHandles::eraseFrame()
{
    if (!m_frameShown)
        return;
    m_frameShown = false;
    if (CanvasPanel *canvas = m_tool.getCanvas())
        canvas->eraseXorFrame(m_frame);
}

bool EditModeHandles::press(int x, int y, const XComponentPtr &element)
{
    m_monitor = FreeTransformMonitor::createMonitor(x, y, element);
    m_element = m_monitor ? element : nullptr;
    m_dragged = false;
    return m_monitor != nullptr;
}

bool EditModeHandles::drag(const CMouseEvent &event)
{
    CanvasPanel *canvas = m_tool.getCanvas();
    if (!m_monitor || !m_element || !canvas)
        return false;
    const QRect before = m_element->getRepaintBounds();
    eraseFrame();
    m_monitor->drag(event);
    m_dragged = true;
    showFrame(m_element);
    canvas->repaintObject(QRectF(before));
    canvas->repaintObject(QRectF(m_element->getRepaintBounds()));
    return true;
}

bool EditModeHandles::release()
{
    if (!m_monitor || !m_element)
        return false;
    const std::shared_ptr<FreeTransformMonitor> monitor = std::move(m_monitor);
    const XComponentPtr element = std::move(m_element);
    // The record first: finishing lets go of the copy it is made from. A
    // press released without a drag changed nothing and records nothing.
    if (m_dragged)
        m_tool.recordEdit(monitor->createUndoAtom(m_tool.getCurrentPage()));
    monitor->finish(element);
    m_dragged = false;
    if (CanvasPanel *canvas = m_tool.getCanvas()) {
        eraseFrame();
        canvas->repaintObject(QRectF(monitor->getStartBounds()));
        canvas->repaintObject(QRectF(element->getRepaintBounds()));
        showFrame(element);
    }
    return true;
}

void EditModeHandles::end()
{
    if (m_monitor && m_dragged) {
        // An operation cut short changes nothing: its steps are taken back.
        if (const UndoAtomPtr record = m_monitor->createUndoAtom(m_tool.getCurrentPage()))
            record->undo();
    }
    m_monitor.reset();
    m_element.reset();
    m_dragged = false;
    eraseFrame();
    if (CanvasPanel *canvas = m_tool.getCanvas(); canvas && m_cursorShown != ToolCursor::Arrow)
        canvas->unsetCursor();
    m_cursorShown = ToolCursor::Arrow;
}

void EditModeHandles::elementUpdated(const XComponentPtr &changed, const GenericStrokePtr &stroke,
                                     const XComponentPtr &framed)
{
    CanvasPanel *canvas = m_tool.getCanvas();
    if (!canvas || !changed)
        return;
    eraseFrame();
    if (framed)
        showFrame(framed);
    if (stroke)
        canvas->repaintObject(stroke->createStrokedShape(changed->getTransformedShape().toPainterPath()));
    else
        canvas->repaintObject(QRectF(changed->getRepaintBounds()));
}

void EditModeHandles::hover(const CMouseEvent &event, const XComponentPtr &element)
{
    CanvasPanel *canvas = m_tool.getCanvas();
    if (!canvas || !element)
        return;
    const ToolCursor cursor = FreeTransformMonitor::cursorFor(element->getHitBounds(), event.getX(), event.getY());
    if (cursor != m_cursorShown) {
        canvas->setCursor(ToolCursors::cursor(cursor));
        m_cursorShown = cursor;
    }
}
