/*
 * Evaluates a diffuse lighting primitive: its light is first converted to grid coordinates, then
 * DiffuseLightingOp shades the input with it. A primitive without a light is recorded as a
 * failure.
 */
#include "filter/DiffuseLightingGen.h"

#include "filter/DiffuseLightingParam.h"
#include "filter/ops/DiffuseLightingOp.h"

QString DiffuseLightingGen::getKind() const
{
    // Not the primitive's key: the factory's table may be filled during
    // static initialisation.
    return QStringLiteral("filterByDiffuseLighting");
}

FilterImagePtr DiffuseLightingGen::createNode(FilterContext &context, const QRect &region,
                                              const FilterParam &primitive, const FilterImagePtr &in2,
                                              const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *lighting = primitiveAs<DiffuseLightingParam>(primitive, context);
    if (!lighting || !in)
        return {};
    // The parameter class accepts a null light, so it has to be caught before onGrid is called
    // through it.
    if (!lighting->getLight()) {
        context.fail(FilterContext::Failure::InvalidParameters);
        return {};
    }
    // The light is converted at each evaluation, because the user-to-grid transform belongs to the
    // context.
    const GridLight light = lighting->getLight()->onGrid(context.userToGrid());
    return DiffuseLightingOp::apply(*in, lighting->getSurfaceScale(), lighting->getDiffuseConstant(), light, region,
                                    context);
}
