/*
 * Hands back the input of a merge once the primitive proves to be a MergeParam, without reading
 * its list.
 */
#include "filter/MergeGen.h"

#include "filter/MergeParam.h"

QString MergeGen::getKind() const
{
    return QStringLiteral("merge");
}

FilterImagePtr MergeGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                    const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(region);
    Q_UNUSED(in2);
    if (!primitiveAs<MergeParam>(primitive, context))
        return {};
    // A null input is returned as null, which means no image.
    return in;
}
