#include "filter/DisplacementMapGen.h"

#include "filter/DisplacementMapParam.h"
#include "filter/FilterImageOps.h"
#include "filter/ops/DisplacementMapOp.h"

#include <cmath>

QString DisplacementMapGen::getKind() const
{
    // Not the primitive's key: the factory's table may be filled during
    // static initialisation.
    return QStringLiteral("filterByDisplacementMap");
}

FilterImagePtr DisplacementMapGen::createNode(FilterContext &context, const QRect &region,
                                              const FilterParam &primitive, const FilterImagePtr &in2,
                                              const FilterImagePtr &in) const
{
    const auto *displacement = primitiveAs<DisplacementMapParam>(primitive, context);
    if (!displacement || !in)
        return {};
    const double scaleX = displacement->getScale() * context.scaleX();
    const double scaleY = displacement->getScale() * context.scaleY();
    // A huge scale moves everything off the region (the kernel samples
    // nothing there); only a scale that is no number is in error.
    if (std::isnan(scaleX) || std::isnan(scaleY)) {
        context.fail(FilterContext::Failure::InvalidParameters);
        return {};
    }
    // Without a map, or with a scale of nothing, every pixel stays where it
    // is.
    if (!in2 || (scaleX == 0.0 && scaleY == 0.0))
        return FilterImageOps::padded(in, region, context);
    return DisplacementMapOp::apply(*in, *in2, displacement->getXChannel(), displacement->getYChannel(), scaleX,
                                    scaleY, region, context);
}
