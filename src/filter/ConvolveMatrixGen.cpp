/*
 * Checks a convolution primitive and works out the distance between its taps in grid pixels before
 * ConvolveMatrixOp does the filtering. Parameters that cannot be evaluated are recorded in the
 * context as a failure, and no image is returned.
 */
#include "filter/ConvolveMatrixGen.h"

#include "filter/ConvolveMatrixParam.h"
#include "filter/ops/ConvolveMatrixOp.h"

#include <algorithm>
#include <cmath>

namespace {

bool isStep(double v)
{
    // The comparison alone would let infinity through, so finiteness is tested too; zero, negative
    // numbers and NaN are refused.
    return std::isfinite(v) && v > 0.0;
}

} // namespace

QString ConvolveMatrixGen::getKind() const
{
    // Not the primitive's KIND: the factory's table may be filled during
    // static initialisation, before that constant exists.
    return QStringLiteral("filterByConvolveMatrix");
}

FilterImagePtr ConvolveMatrixGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                             const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *convolve = primitiveAs<ConvolveMatrixParam>(primitive, context);
    if (!convolve || !in)
        return {};
    double stepX = 1.0;
    double stepY = 1.0;
    if (convolve->hasKernelUnitLength()) {
        // A length of 2 user units at a scale of 1.5 puts neighbouring taps 3 grid pixels apart.
        stepX = double(convolve->kernelUnitLengthX()) * context.scaleX();
        stepY = double(convolve->kernelUnitLengthY()) * context.scaleY();
    }
    if (!convolve->isValid() || !isStep(stepX) || !isStep(stepY)) {
        context.fail(FilterContext::Failure::InvalidParameters);
        return {};
    }
    return ConvolveMatrixOp::apply(*in, *convolve, stepX, stepY, region, context);
}
