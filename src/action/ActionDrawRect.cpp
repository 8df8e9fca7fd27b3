#include "action/ActionDrawRect.h"

#include "action/DrawingConstraints.h"
#include "action/configurer/RectEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/LayerBrowser.h"
#include "util/UnitFormatter.h"
#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XShape.h"

#include <cstdlib>

QString ActionDrawRect::key()
{
    return QStringLiteral("RectangleTool");
}

ActionDrawRect::ActionDrawRect()
    : m_widthLabel(QStringLiteral("rectangle width")), m_heightLabel(QStringLiteral("height"))
{
}

QString ActionDrawRect::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Rectangle"));
}

void ActionDrawRect::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(new RectEditorPanel, key());
    ActionToDrawNew::activate(canvas, undoManager);
}

void ActionDrawRect::mouseDragged(const CMouseEvent &event)
{
    if (!isFirstButton(event) || !element)
        return;
    if (editMode) {
        dragMonitor(event);
        return;
    }
    if (ready)
        return;
    const bool scrolled = autoScroll(event.getCanvasX(), event.getCanvasY());

    const int dx = event.getX() - pressX;
    const int dy = event.getY() - pressY;
    m_rect = QRect(std::min(dx, 0), std::min(dy, 0), std::abs(dx), std::abs(dy));
    const ShapeOrigin rectangle = ShapeOrigin::rectangle(float(m_rect.x()), float(m_rect.y()),
                                                         float(m_rect.width()), float(m_rect.height()));
    GeneralPath shape = rectangle.buildOutline();
    ShapeOrigin origin = rectangle;
    if (ribbonMode) {
        shape = ribbonOutline(shape);
        origin = ShapeOrigin();
    }
    DrawingConstraints &constraints = getConstraints();
    if (constraints.isEnabled()) {
        if (constraints.acceptShape(&shape, float(dx), float(dy)))
            tracePath.append(shape, false);
        showShape(tracePath, ShapeOrigin(), event.getCanvasX(), event.getCanvasY(), scrolled);
    } else {
        showShape(shape, origin, event.getCanvasX(), event.getCanvasY(), scrolled);
    }

    const UnitFormatter &units = UnitFormatter::getInstance();
    statusText.clear();
    statusText += m_widthLabel + QStringLiteral(": ") + units.formatLength(std::abs(dx)) + QStringLiteral(", ")
                  + m_heightLabel + QStringLiteral(": ") + units.formatLength(std::abs(dy));
    LayerBrowser::showMessage(statusText);
}
