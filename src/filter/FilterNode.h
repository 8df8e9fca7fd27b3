#pragma once

#include "filter/FilterImage.h"
#include "filter/FilterParam.h"
#include "filter/XComponentRable8Bit.h"

#include <QList>
#include <QRectF>
#include <QTransform>

#include <optional>

class FilterContext;
class XComponent;

// A filter ready to run over one element: the source graphic, the filter
// region (in the source's user space: the page, or the element's own
// coordinates with useLocalSpace) and the flat chain of primitives. render
// evaluates it eagerly on a grid of pixels, primitive after primitive. The
// element must outlive the node.
class FilterNode
{
public:
    FilterNode(XComponent &element, bool useLocalSpace, const QRectF &region, const QList<FilterParamPtr> &chain);

    XComponentRable8Bit &getSource() { return m_source; }
    const QRectF &getRegion() const { return m_region; }
    const QList<FilterParamPtr> &getChain() const { return m_chain; }

    // The grid pixels that cover region under grid (user space to grid
    // pixels: positive scales and a translation): the enclosing integer
    // rectangle. None when not finite.
    static std::optional<QRect> gridRect(const QRectF &region, const QTransform &grid);

    // The chain's output over gridRect(getRegion(), grid), in linear RGB.
    // Null when there is no image; context.failure() tells why. The context
    // gets the grid's region and scale.
    FilterImagePtr render(const QTransform &grid, FilterContext &context);

private:
    XComponentRable8Bit m_source;
    QRectF m_region;
    QList<FilterParamPtr> m_chain;
};
