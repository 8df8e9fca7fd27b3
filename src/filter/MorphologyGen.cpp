/*
 * Turns a morphology primitive's radii from user units into grid pixels and leaves the erosion or
 * dilation to MorphologyOp. Without an input, or with a primitive of another kind, it gives no
 * image.
 */
#include "filter/MorphologyGen.h"

#include "filter/MorphologyParam.h"
#include "filter/ops/MorphologyOp.h"

QString MorphologyGen::getKind() const
{
    // Not the primitive's KIND: the factory's table may be filled during
    // static initialisation, before that constant exists.
    return QStringLiteral("filterByMorphology");
}

FilterImagePtr MorphologyGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                         const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *morphology = primitiveAs<MorphologyParam>(primitive, context);
    if (!morphology || !in)
        return {};
    // The float radius is widened first, so the product is formed in double. A radius of 1.5 at 2
    // grid pixels per unit gives 3.
    const double radiusX = double(morphology->radiusX()) * context.scaleX();
    const double radiusY = double(morphology->radiusY()) * context.scaleY();
    // This test needs the scaled radii and comes before apply, so an unchanged input costs no new
    // image.
    if (MorphologyOp::passesThrough(radiusX, radiusY))
        return in;
    return MorphologyOp::apply(*in, radiusX, radiusY, morphology->isDilate(), region, context);
}
