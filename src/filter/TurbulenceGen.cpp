/*
 * Hands the noise parameters to TurbulenceOp and ignores both inputs, so null inputs are no error
 * here.
 */
#include "filter/TurbulenceGen.h"

#include "filter/TurbulenceParam.h"
#include "filter/ops/TurbulenceOp.h"

// Spells the same text as TurbulenceParam::kindKey(); the two have to change together.
QString TurbulenceGen::getKind() const
{
    // Not the primitive's key: the factory's table may be filled during
    // static initialisation.
    return QStringLiteral("filterByTurbulence");
}

FilterImagePtr TurbulenceGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                         const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    Q_UNUSED(in);
    const auto *turbulence = primitiveAs<TurbulenceParam>(primitive, context);
    if (!turbulence)
        return {};
    // The user region and the transform go along with the grid region because the noise is fixed
    // to user space.
    return TurbulenceOp::apply(*turbulence, context.userRegion(), context.userToGrid(), region, context);
}
