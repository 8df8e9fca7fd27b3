/*
 * Turns a blur primitive's deviations from user units into grid pixels and leaves the filtering to
 * GaussianBlurOp. Without an input, or with a primitive of another kind, it gives no image.
 */
#include "filter/GaussianBlurGen.h"

#include "filter/GaussianBlurParam.h"
#include "filter/ops/GaussianBlurOp.h"

QString GaussianBlurGen::getKind() const
{
    // Not the primitive's KIND: the factory's table may be filled during
    // static initialisation, before that constant exists.
    return QStringLiteral("filterByGaussianBlur");
}

FilterImagePtr GaussianBlurGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                           const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *blur = primitiveAs<GaussianBlurParam>(primitive, context);
    if (!blur || !in)
        return {};
    // With 2 grid pixels per user unit a deviation of 3 becomes 6 pixels, so the blur keeps its
    // size in user space on a finer grid.
    const double sigmaX = blur->stdDeviationX() * context.scaleX();
    const double sigmaY = blur->stdDeviationY() * context.scaleY();
    // The input goes back with its own rectangle; region matters only to apply.
    if (GaussianBlurOp::passesThrough(sigmaX, sigmaY))
        return in;
    return GaussianBlurOp::apply(*in, sigmaX, sigmaY, region, context);
}
