/*
 * Checks the inputs of a blend and hands the pixel work to BlendOp.
 */
#include "filter/BlendGen.h"

#include "filter/BlendParam.h"
#include "filter/ops/BlendOp.h"

QString BlendGen::getKind() const
{
    return QStringLiteral("blend");
}

FilterImagePtr BlendGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                    const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    const auto *blend = primitiveAs<BlendParam>(primitive, context);
    if (!blend || !in)
        return {};
    // Tested after `in`, so a missing `in` gives null even when in2 is missing too.
    if (!in2)
        return in;
    return BlendOp::apply(*in, *in2, blend->getRule(), region, context);
}
