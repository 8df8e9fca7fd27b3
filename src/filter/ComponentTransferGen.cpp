/*
 * Maps colour channels through ComponentTransferOp, after the cases that need no pixel work.
 */
#include "filter/ComponentTransferGen.h"

#include "filter/ComponentTransferParam.h"
#include "filter/ops/ComponentTransferOp.h"

QString ComponentTransferGen::getKind() const
{
    return QStringLiteral("filterByComponentTransfer");
}

FilterImagePtr ComponentTransferGen::createNode(FilterContext &context, const QRect &region,
                                                const FilterParam &primitive, const FilterImagePtr &in2,
                                                const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *transfer = primitiveAs<ComponentTransferParam>(primitive, context);
    // A primitive of another type or a missing input gives null.
    if (!transfer || !in)
        return {};
    // Returns the shared input itself, so no new image is made and no rounding from a pass through
    // straight colour occurs.
    if (transfer->isIdentity())
        return in;
    return ComponentTransferOp::apply(*in, transfer->getRed(), transfer->getGreen(), transfer->getBlue(),
                                      transfer->getAlpha(), region, context);
}
