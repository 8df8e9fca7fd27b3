/*
 * Turns a drag of the line tool into a drag step: an outline and a status message. buildDragStep
 * first applies the axis lock, then measures the drag, and then either extends the shared
 * tracePath by a spoke or builds a fresh line from the press point. commitObject settles the fill
 * before the base class commits the element.
 */
#include "action/ActionDrawLine.h"

#include "action/DrawingConstraints.h"
#include "action/configurer/LineTracerEditorPanel.h"
#include "config/UIResources.h"
#include "util/ShapeBuilder.h"
#include "util/UnitFormatter.h"
#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

QString ActionDrawLine::key()
{
    return QStringLiteral("LineTool");
}

QString ActionDrawLine::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(key());
}

ActionEditor *ActionDrawLine::createEditor()
{
    return LineTracerEditorPanel::getInstance();
}

std::optional<ActionToDrawNew::DragStep> ActionDrawLine::buildDragStep(int dx, int dy)
{
    DrawingConstraints &constraints = getConstraints();
    const bool tracing = constraints.isEnabled();
    // The lock is ignored while tracing. A drag of (30, -12) becomes (30, 0); on a tie, such as
    // (20, 20), dx is dropped and the line is vertical.
    if (axisLock && !tracing) {
        if (std::abs(dy) < std::abs(dx))
            dy = 0;
        else
            dx = 0;
    }
    const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
    // acos yields only 0 to pi, so the sign comes from dy: (3, -4) has length 5 and a tilt of
    // about -0.93 radians. A zero drag skips the division.
    double tilt = length > 0.0 ? std::acos(std::clamp(double(dx) / length, -1.0, 1.0)) : 0.0;
    if (dy < 0)
        tilt = -tilt;

    DragStep step;
    if (tracing) {
        // A refused move adds no spoke, yet the step still shows the trail gathered so far.
        if (constraints.acceptMove200(float(dx), float(dy))) {
            const double theta = constraints.stepSpacingAngle(beginAngle);
            const double c = std::cos(theta);
            const double s = std::sin(theta);
            appendToTrail(ribbonIfOn(ShapeBuilder::line(c * innerRadius, s * innerRadius, c * outerRadius,
                                                        s * outerRadius)));
        }
        step.shape = tracePath;
    } else {
        const ShapeOrigin line = ShapeOrigin::line(0.0f, 0.0f, float(dx), float(dy));
        step.shape = ribbonIfOn(line.buildOutline());
        // Only a plain line carries its origin; a ribbon or a trail leaves it unset.
        if (!ribbonMode)
            step.origin = line;
    }
    const UnitFormatter &units = UnitFormatter::getInstance();
    step.message = QStringLiteral("line length: ") + units.formatLength(length) + QStringLiteral(", tilt angle: ")
                   + units.formatDegrees(tilt) + QStringLiteral(" degree ");
    return step;
}

void ActionDrawLine::commitObject()
{
    if (element && !ribbonMode)
        element->setFillPaint(nullptr);
    ActionToDrawNew::commitObject();
}
