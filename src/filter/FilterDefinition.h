#pragma once

#include "filter/FilterContext.h"
#include "filter/FilterImage.h"
#include "filter/FilterParam.h"
#include "filter/FilterRendering.h"

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class FilterNode;
class XComponent;

// The filter effect of an element: an ordered chain of primitives and the
// filter region. A filter is shared by the element, its copies and undo
// records; once shared it is not changed: an edit works on copy().
class FilterDefinition
{
public:
    FilterDefinition();
    FilterDefinition(const FilterDefinition &) = delete;
    FilterDefinition &operator=(const FilterDefinition &) = delete;

    // The limits of a filter rendering (pixels per side, pixels in all):
    // those of one filter image.
    static constexpr int MAX_RENDER_SIDE = FilterImage::maxSide;
    static constexpr qint64 MAX_RENDER_PIXELS = FilterImage::maxPixels;

    // The default region: -10 % to 110 % of the element's bounds.
    static QRectF defaultRegion();

    bool isEmpty() const { return primitives.isEmpty(); }
    // The live list; callers edit it only while the filter is not shared.
    QList<FilterParamPtr> &getPrimitives() { return primitives; }
    const QList<FilterParamPtr> &getPrimitives() const { return primitives; }
    void setPrimitives(const QList<FilterParamPtr> &list) { primitives = list; }

    int getFilterResX() const { return filterResX; }
    int getFilterResY() const { return filterResY; }
    void setFilterResX(int value) { filterResX = value; }
    void setFilterResY(int value) { filterResY = value; }

    // The stored region: relative to the element's bounds in bounding-box
    // units, user-space coordinates otherwise.
    const QRectF &getFilterRegionRect() const { return region; }
    // nullopt restores the default region and bounding-box units.
    void setFilterRegion(const std::optional<QRectF> &rect);
    bool isObjectBoundingBoxUnits() const { return objectBoundingBoxUnits; }
    void setObjectBoundingBoxUnits(bool value) { objectBoundingBoxUnits = value; }

    const QString &getId() const { return id; }
    // Ignores a null or empty text.
    void setId(const QString &newId);
    const QString &getDesc() const { return desc; }
    void setDesc(const QString &text) { desc = text; }
    // The description when it is not empty, else the id.
    QString getDisplayName() const;

    // A new filter with a fresh id, a new list of the same primitive
    // objects, the same resolutions, units and region, and no description.
    std::shared_ptr<FilterDefinition> copy() const;

    // The filter region for element: from the bounds of its own geometry
    // (useLocalBounds) or of its page outline.
    QRectF getFilterRegion(bool useLocalBounds, XComponent &element) const;

    // The primitives in order with every compound replaced by its flattened
    // inner list, recursively; the given lists are not changed.
    static QList<FilterParamPtr> flattenPrimitives(const QList<FilterParamPtr> &list);

    // The evaluation set up for element: the source graphic (in the
    // element's own coordinates when it keeps its transform apart), the
    // filter region in that space and the flattened chain.
    std::unique_ptr<FilterNode> buildFilterNode(XComponent &element) const;

    // The element rendered through the filter into a transparent
    // ARGB32_Premultiplied image covering the enclosing integer rectangle of
    // the region on the page, or the outcome that stopped it. An element that
    // keeps its transform apart is evaluated in its own coordinates on a grid
    // scaled as its transform scales each axis, then drawn through the
    // transform. An empty list gives renderToImage. The evaluation ends after
    // deadlineMs or when cancelToken (when given) is set. Nothing escapes.
    FilterRendering renderFilteredObject(XComponent &element, qint64 deadlineMs = FilterContext::canvasDeadlineMs,
                                         const std::shared_ptr<std::atomic<bool>> &cancelToken = {}) const;
    // The element painted without filter into a transparent image of its hit
    // bounds (at least 4 x 4).
    static FilterRendering renderToImage(XComponent &element);

    // True when every primitive is translation invariant (an empty list too).
    bool isTranslationInvariant() const;

    // The pixel size of a rendering of region (its enclosing integer
    // rectangle), or nullopt when the region is empty, not finite or beyond
    // the size limits.
    static std::optional<QSize> renderingSize(const QRectF &region);

private:
    QList<FilterParamPtr> primitives;
    int filterResX = -1;
    int filterResY = -1;
    QRectF region;
    QString id;
    QString desc;
    bool objectBoundingBoxUnits = true;
};

using FilterDefinitionPtr = std::shared_ptr<FilterDefinition>;
