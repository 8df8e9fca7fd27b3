/*
 * Checks the primitive and its input, has the light placed on the grid, and leaves the pixel work
 * to SpecularLightingOp.
 */
#include "filter/SpecularLightingGen.h"

#include "filter/SpecularLightingParam.h"
#include "filter/ops/SpecularLightingOp.h"

// Spells the same text as SpecularLightingParam::kindKey(); the two have to change together.
QString SpecularLightingGen::getKind() const
{
    // Not the primitive's key: the factory's table may be filled during
    // static initialisation.
    return QStringLiteral("filterBySpecularLighting");
}

FilterImagePtr SpecularLightingGen::createNode(FilterContext &context, const QRect &region,
                                               const FilterParam &primitive, const FilterImagePtr &in2,
                                               const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *lighting = primitiveAs<SpecularLightingParam>(primitive, context);
    if (!lighting || !in)
        return {};
    // A primitive can be built or set without a light. That is reported as a failure, while a null
    // input above only yields a null result.
    if (!lighting->getLight()) {
        context.fail(FilterContext::Failure::InvalidParameters);
        return {};
    }
    const GridLight light = lighting->getLight()->onGrid(context.userToGrid());
    return SpecularLightingOp::apply(*in, lighting->getSurfaceScale(), lighting->getSpecularConstant(),
                                     lighting->getSpecularExponent(), light, region, context);
}
