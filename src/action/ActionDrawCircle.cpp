/*
 * Builds the circle or arc for each drag step, with its status text, from the pointer's distance
 * to the press point.
 */
#include "action/ActionDrawCircle.h"

#include "config/UIResources.h"
#include "util/MathUtil.h"
#include "util/UnitFormatter.h"

#include <cmath>

QString ActionDrawCircle::key()
{
    return QStringLiteral("FixedCenterCircleTool");
}

QString ActionDrawCircle::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Circle (center fixed)"));
}

std::optional<ActionToDrawNew::DragStep> ActionDrawCircle::buildDragStep(int dx, int dy)
{
    // The product is taken in double so that long drags cannot overflow int. A drag of (3, 5)
    // measures 5.83 and gives radius 5.
    const int radius = MathUtil::toInt(std::sqrt(double(dx) * dx + double(dy) * dy));
    const float r = float(radius);
    DragStep step = basicShapeStep(arcShape(-r, -r, 2.0f * r, 2.0f * r), dx, dy);
    const UnitFormatter &units = UnitFormatter::getInstance();
    step.message = centreText(QStringLiteral("circle")) + QStringLiteral("radius=") + units.formatLength(radius);
    return step;
}
