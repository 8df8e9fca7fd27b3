/*
 * Evaluates a composite primitive by handing both images and the primitive's rule to CompositeOp.
 * A missing upper image gives no result, while a missing lower one is tolerated.
 */
#include "filter/CompositeGen.h"

#include "filter/CompositeParam.h"
#include "filter/ops/CompositeOp.h"

QString CompositeGen::getKind() const
{
    return QStringLiteral("filterByComposite");
}

FilterImagePtr CompositeGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                        const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    const auto *composite = primitiveAs<CompositeParam>(primitive, context);
    // Tested before in2, so a null `in` never reaches the dereference below.
    if (!composite || !in)
        return {};
    if (!in2)
        return in;
    return CompositeOp::apply(*in, *in2, composite->getRule(), region, context);
}
