/*
 * Builds the shape and status text of a centred ellipse for each drag offset, leaving the gesture
 * to the base classes.
 */
#include "action/ActionDrawEllipse.h"

#include "config/UIResources.h"
#include "util/UnitFormatter.h"

#include <cmath>

QString ActionDrawEllipse::key()
{
    return QStringLiteral("FixedCenterEllipseTool");
}

QString ActionDrawEllipse::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Ellipse (center fixed)"));
}

std::optional<ActionToDrawNew::DragStep> ActionDrawEllipse::buildDragStep(int dx, int dy)
{
    // The offset spans half of each axis, so it is doubled; dx = -30 gives width 60 and a box from
    // -30 to 30.
    const float width = std::abs(2.0f * float(dx));
    const float height = std::abs(2.0f * float(dy));
    DragStep step = basicShapeStep(arcShape(-width / 2.0f, -height / 2.0f, width, height), dx, dy);
    const UnitFormatter &units = UnitFormatter::getInstance();
    step.message = centreText(QStringLiteral("ellipse")) + QStringLiteral("width=") + units.formatLength(width)
                   + QStringLiteral(", height=") + units.formatLength(height);
    return step;
}
