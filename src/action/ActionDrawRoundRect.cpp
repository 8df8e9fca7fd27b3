/*
 * Turns a drag into a rounded rectangle, taking the corner arcs from the sizes that the
 * CornerArcSetter setters last stored. basicShapeStep makes the step, and the size message is
 * added to it.
 */
#include "action/ActionDrawRoundRect.h"

#include "action/configurer/RoundRectEditorPanel.h"
#include "config/UIResources.h"
#include "xcomponent/ShapeOrigin.h"

#include <cstdlib>

QString ActionDrawRoundRect::key()
{
    return QStringLiteral("RoundedRectangleTool");
}

QString ActionDrawRoundRect::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(key());
}

ActionEditor *ActionDrawRoundRect::createEditor()
{
    return new RoundRectEditorPanel;
}

// A drag of (-40, 25) with 20 x 20 arcs gives a rectangle at (-40, 0), 40 wide and 25 high, with
// corner radii of 10.
std::optional<ActionToDrawNew::DragStep> ActionDrawRoundRect::buildDragStep(int dx, int dy)
{
    // The shape keeps half the arc sizes, the corner radii.
    DragStep step = basicShapeStep(ShapeOrigin::roundRectangle(float(std::min(dx, 0)), float(std::min(dy, 0)),
                                                               float(std::abs(dx)), float(std::abs(dy)),
                                                               float(arcWidth / 2.0), float(arcHeight / 2.0)),
                                   dx, dy);
    step.message = sizeText(QStringLiteral("round rectangle width"), QStringLiteral("height"), std::abs(dx),
                            std::abs(dy));
    return step;
}
