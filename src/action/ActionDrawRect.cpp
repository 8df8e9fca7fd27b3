/*
 * Turns a drag in any direction into a rectangle with a non-negative size. buildDragStep keeps
 * that rectangle in m_rect, lets basicShapeStep make the step from it and adds the size message.
 */
#include "action/ActionDrawRect.h"

#include "action/configurer/RectEditorPanel.h"
#include "config/UIResources.h"
#include "xcomponent/ShapeOrigin.h"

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

ActionEditor *ActionDrawRect::createEditor()
{
    return new RectEditorPanel;
}

std::optional<ActionToDrawNew::DragStep> ActionDrawRect::buildDragStep(int dx, int dy)
{
    // The corner is the smaller coordinate on each axis: a drag of (-40, 25) gives x -40, y 0,
    // width 40 and height 25.
    m_rect = QRect(std::min(dx, 0), std::min(dy, 0), std::abs(dx), std::abs(dy));
    DragStep step = basicShapeStep(ShapeOrigin::rectangle(float(m_rect.x()), float(m_rect.y()),
                                                          float(m_rect.width()), float(m_rect.height())),
                                   dx, dy);
    step.message = sizeText(m_widthLabel, m_heightLabel, std::abs(dx), std::abs(dy));
    return step;
}
