/*
 * Turns each drag offset from the press point into a polygon, star or spiral. Radius and tilt come
 * from the pointer, or from the tracer's step count when the tracer is on. The built outline is
 * added to the trail, which is returned with a status text.
 */
#include "action/RegularPolygonTool.h"

#include "action/DrawingConstraints.h"
#include "action/configurer/SpikeEditorPanel.h"
#include "config/UIResources.h"
#include "util/RegularShapeBuilder.h"
#include "util/UnitFormatter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

QString RegularPolygonTool::key()
{
    return QStringLiteral("RegularPolygonTool");
}

QString RegularPolygonTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Regular Polygon"));
}

void RegularPolygonTool::setSides(int n)
{
    sides = std::max(n, MIN_SIDES);
}

ActionEditor *RegularPolygonTool::createEditor()
{
    return new SpikeEditorPanel;
}

std::optional<ActionToDrawNew::DragStep> RegularPolygonTool::buildDragStep(int dx, int dy)
{
    const float fx = float(dx);
    const float fy = float(dy);
    float outer = std::sqrt(fx * fx + fy * fy);
    double tilt = fixedAngle;
    // acos covers only 0 to pi, so an offset with negative dy is mirrored into the other half
    // turn: (0, -10) gives pi/2, then 3 pi/2. The clamp keeps a ratio rounded past 1 from yielding
    // NaN.
    if (followMouse) {
        // At the press point the direction is undefined: 0.
        tilt = outer > 0.0f ? std::acos(std::clamp(double(fx / outer), -1.0, 1.0)) : 0.0;
        if (dy < 0)
            tilt = 2.0 * std::numbers::pi - tilt;
    }
    DrawingConstraints &constraints = getConstraints();
    const bool tracing = constraints.isEnabled();
    if (tracing) {
        // A refused point leaves here before the trail is touched, so the earlier copies stay as
        // they are.
        if (!constraints.acceptPoint(fx, fy))
            return std::nullopt;
        // Replaces the pointer's distance: spacing 5, count 3 and minRadius 10 give 5 * 2 + 10 =
        // 20.
        outer = float(constraints.getSpacing() * (constraints.getCount() - 1) + minRadius);
        tilt = constraints.stepAngle(double(fixedAngle) * 180.0 / std::numbers::pi);
    }
    // The default fraction 0.7 turns an outer radius of 100 into an inner one of 30.
    const float inner = outer * (1.0f - innerFraction);

    RegularShapeBuilder::Params params;
    params.sides = sides;
    params.tilt = tilt;
    params.innerRadius = inner;
    params.outerRadius = outer;
    params.revolutions = spiralRevolutions;
    params.spiralStart = spiralStart;
    const GeneralPath shape = ribbonIfOn(RegularShapeBuilder::build(style, params));
    // Without the tracer the trail holds just the current shape; with it the copies add up.
    if (!tracing)
        tracePath.reset();
    appendToTrail(shape);

    const UnitFormatter &units = UnitFormatter::getInstance();
    return DragStep{tracePath, ShapeOrigin(),
                    QStringLiteral("centered at: (") + units.formatLength(pressX) + QStringLiteral(",")
                        + units.formatLength(pressY) + QStringLiteral("); outer radius: ")
                        + units.formatLength(outer) + QStringLiteral("; tilt angle: ") + units.formatDegrees(tilt)
                        + QStringLiteral(" degree")};
}
