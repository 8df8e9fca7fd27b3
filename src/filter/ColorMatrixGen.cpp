/*
 * Applies a colour matrix through ColorMatrixOp, skipping the work when the matrix changes
 * nothing.
 */
#include "filter/ColorMatrixGen.h"

#include "filter/ColorMatrixParam.h"
#include "filter/ops/ColorMatrixOp.h"

QString ColorMatrixGen::getKind() const
{
    return QStringLiteral("filterByColorMatrix");
}

FilterImagePtr ColorMatrixGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                          const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *colorMatrix = primitiveAs<ColorMatrixParam>(primitive, context);
    if (!colorMatrix || !in)
        return {};
    const ColorMatrixParam::Matrix matrix = colorMatrix->getMatrix();
    // The comparison is exact, entry by entry: a matrix that differs from identity by a rounding
    // error is still computed.
    if (matrix == ColorMatrixParam::identityMatrix())
        return in;
    return ColorMatrixOp::apply(*in, matrix, region, context);
}
