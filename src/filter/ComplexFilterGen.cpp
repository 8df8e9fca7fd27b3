/*
 * Shares its kind key with ComplexFilterParam and refuses to evaluate.
 */
#include "filter/ComplexFilterGen.h"

#include "filter/ComplexFilterParam.h"

QString ComplexFilterGen::getKind() const
{
    return ComplexFilterParam::kindKey();
}

FilterImagePtr ComplexFilterGen::createNode(FilterContext &context, const QRect &region,
                                            const FilterParam &primitive, const FilterImagePtr &in2,
                                            const FilterImagePtr &in) const
{
    Q_UNUSED(region);
    Q_UNUSED(primitive);
    Q_UNUSED(in2);
    Q_UNUSED(in);
    // Reaching this call means a compound was not flattened, so the evaluation is marked as failed
    // rather than just returning null.
    context.fail(FilterContext::Failure::PrimitiveFailed);
    return {};
}
