#include "filter/FilterNode.h"

#include "filter/FilterContext.h"
#include "filter/FilterImageOps.h"

FilterNode::FilterNode(XComponent &element, bool useLocalSpace, const QRectF &region,
                       const QList<FilterParamPtr> &chain)
    : m_source(element, useLocalSpace), m_region(region), m_chain(chain)
{
}

std::optional<QRect> FilterNode::gridRect(const QRectF &region, const QTransform &grid)
{
    return FilterImage::enclosingRect(grid.mapRect(region));
}

FilterImagePtr FilterNode::render(const QTransform &grid, FilterContext &context)
{
    const std::optional<QRect> rect = gridRect(m_region, grid);
    if (!rect || !FilterImage::fitsLimits(*rect)) {
        context.fail(FilterContext::Failure::SizeLimit);
        return {};
    }
    context.setRegion(*rect);
    context.setScale(grid.m11(), grid.m22());
    const XComponentRed8BitPtr rendering = m_source.createRendering(grid, m_region);
    if (!rendering) {
        context.fail(FilterContext::Failure::SizeLimit);
        return {};
    }
    const FilterImagePtr source = rendering->toLinear(context);
    return FilterImageOps::padded(source, *rect, context);
}
