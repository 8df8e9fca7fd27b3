/*
 * Turns the attributes of a linear gradient into a paint and registers it. The shared values come
 * first from commonValues, and without them there is no result. The end points then decide whether
 * coordinates count as fractions of the painted bounds.
 */
#include "format/LinearGradientHandler.h"

#include "format/PropertyMap.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/PaintAgentFactory.h"

#include <cmath>

namespace {
// Below this half of the extent a gradient without user-space units is
// taken to be in fractions of the bounds.
constexpr float kBoundingBoxExtent = 10.0f;
} // namespace

ReadValue LinearGradientHandler::createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const
{
    const std::optional<Common> common = commonValues(context, properties);
    if (!common)
        return ReadValue();
    // End points are inherited just from a linear gradient in bounding-box units; for another kind
    // the defaults apply.
    auto reference = std::dynamic_pointer_cast<LinearGradientPaintAgent>(common->reference);
    if (reference && !reference->isBoundingBoxUnits())
        reference.reset();

    const float x1 = number(properties, QStringLiteral("x1")).value_or(reference ? reference->getStartX() : 0.0f);
    const float y1 = number(properties, QStringLiteral("y1")).value_or(reference ? reference->getStartY() : 0.0f);
    const float x2 = number(properties, QStringLiteral("x2")).value_or(reference ? reference->getEndX() : 1.0f);
    const float y2 = number(properties, QStringLiteral("y2")).value_or(reference ? reference->getEndY() : 0.0f);
    // The default points give (1 + 0) / 2 = 0.5, a bounding-box gradient; (0, 0) to (100, 0) gives
    // 50 and does not.
    const bool boundingBox =
        !isUserSpace(properties) && (std::abs(x2 - x1) + std::abs(y2 - y1)) / 2 < kBoundingBoxExtent;

    LinearGradientPaintParam param(x1, y1, x2, y2, common->colors, common->fractions, common->cycleMethod);
    param.setTransform(transformOf(properties));
    param.setSRGB(common->sRGB);
    param.setBoundingBoxUnits(boundingBox);
    return registerPaint(context, properties, PaintAgentFactory::createPaintAgent(param));
}
