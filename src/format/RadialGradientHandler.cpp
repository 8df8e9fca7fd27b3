/*
 * Builds a radial gradient paint from an element's attributes, filling gaps from the gradient it
 * refers to and then from defaults. createResult takes the shared values from commonValues, works
 * out centre, focus and radius in that order, chooses the units and hands the paint to
 * registerPaint. Flags record which coordinates were given, so that a gradient referring to this
 * one can tell them from defaults.
 */
#include "format/RadialGradientHandler.h"

#include "format/PropertyMap.h"
#include "paint/PaintAgentFactory.h"
#include "paint/RadialGradientPaintAgent.h"
#include "paint/RadialGradientPaintParam.h"

#include <cmath>

namespace {

using Coordinates = RadialGradientPaintParam::Coordinates;

constexpr float kDefault = 0.5f;
constexpr float kLeastRadius = 0.01f;
// Below this radius a gradient without user-space units is taken to be in
// fractions of the bounds.
constexpr float kBoundingBoxRadius = 11.0f;

// A coordinate of the element, else that of the gradient it refers to when
// that one was given it, else fallback; given tells which of the first two.
float coordinate(const std::optional<float> &own, bool referenceGave, float referenceValue, float fallback,
                 bool &given)
{
    // Overwritten on every call, so the caller can reuse one variable for all four coordinates.
    given = own.has_value() || referenceGave;
    if (own)
        return *own;
    return referenceGave ? referenceValue : fallback;
}

} // namespace

ReadValue RadialGradientHandler::createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const
{
    const std::optional<Common> common = commonValues(context, properties);
    if (!common)
        return ReadValue();
    auto reference = std::dynamic_pointer_cast<RadialGradientPaintAgent>(common->reference);
    // Only a bounding-box gradient lends its coordinates and radius; the colours used below come
    // from common and are unaffected.
    if (reference && !reference->isBoundingBoxUnits())
        reference.reset();
    const Coordinates referenceGiven = reference ? reference->getGivenCoordinates() : Coordinates();
    const QPointF referenceFocus =
        reference ? reference->getFocus().value_or(QPointF(reference->getStartX(), reference->getStartY())) : QPointF();

    Coordinates given;
    bool has = false;
    const float cx = coordinate(number(properties, QStringLiteral("cx")),
                                referenceGiven.testFlag(RadialGradientPaintParam::CenterX),
                                reference ? reference->getStartX() : kDefault, kDefault, has);
    given.setFlag(RadialGradientPaintParam::CenterX, has);
    const float cy = coordinate(number(properties, QStringLiteral("cy")),
                                referenceGiven.testFlag(RadialGradientPaintParam::CenterY),
                                reference ? reference->getStartY() : kDefault, kDefault, has);
    given.setFlag(RadialGradientPaintParam::CenterY, has);
    // The focus falls back to the centre just worked out, so cx and cy must come first: with cx
    // 0.3 and no fx anywhere, the focus x is 0.3 and its flag stays unset.
    const float fx = coordinate(number(properties, QStringLiteral("fx")),
                                referenceGiven.testFlag(RadialGradientPaintParam::FocusX), float(referenceFocus.x()),
                                cx, has);
    given.setFlag(RadialGradientPaintParam::FocusX, has);
    const float fy = coordinate(number(properties, QStringLiteral("fy")),
                                referenceGiven.testFlag(RadialGradientPaintParam::FocusY), float(referenceFocus.y()),
                                cy, has);
    given.setFlag(RadialGradientPaintParam::FocusY, has);

    // The radius has no flag: a reference lends its own even if that was the default. It is
    // measured from start to end point, which the constructor call below places r apart.
    float r = kDefault;
    if (const std::optional<float> own = number(properties, QStringLiteral("r")))
        r = *own;
    else if (reference)
        r = std::hypot(reference->getEndX() - reference->getStartX(), reference->getEndY() - reference->getStartY());
    // Written as a negation so that NaN is replaced too.
    if (!(r >= kLeastRadius))
        r = kLeastRadius;
    // Tested on the final radius, inherited or raised: without user-space units, 0.5 means
    // bounding box, while 11 or 50 does not.
    const bool boundingBox = !isUserSpace(properties) && r < kBoundingBoxRadius;

    RadialGradientPaintParam param(cx, cy, cx + r, cy, QPointF(fx, fy), common->colors, common->fractions,
                                   common->cycleMethod);
    param.setTransform(transformOf(properties));
    param.setSRGB(common->sRGB);
    param.setBoundingBoxUnits(boundingBox);
    if (boundingBox)
        param.setGivenCoordinates(given);
    return registerPaint(context, properties, PaintAgentFactory::createPaintAgent(param));
}
