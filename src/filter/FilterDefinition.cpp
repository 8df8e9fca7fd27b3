/*
 * renderFilteredObject() turns an element and its primitive chain into an image: buildFilterNode()
 * fixes the region and flattens the chain, the node renders it on a grid, and the result is
 * converted to sRGB and, for an element with a separate transform, drawn through that transform.
 * The region's size is tested before the evaluation begins, so an oversized one is refused before
 * any image is made for it. Problems come back as a FilterRendering with a status, and exceptions
 * are turned into one too. The remaining methods hold and copy the definition or answer questions
 * about it.
 */
#include "filter/FilterDefinition.h"

#include "filter/ColorSpace.h"
#include "filter/ComplexFilterParam.h"
#include "filter/FilterNode.h"
#include "filter/FilterRecursionGuard.h"
#include "filter/XComponentRed8Bit.h"
#include "util/IdGenerator.h"
#include "xcomponent/XComponent.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

FilterDefinition::FilterDefinition()
    : region(defaultRegion()), id(IdGenerator::newId())
{
}

QRectF FilterDefinition::defaultRegion()
{
    return QRectF(-0.1, -0.1, 1.2, 1.2);
}

void FilterDefinition::setFilterRegion(const std::optional<QRectF> &rect)
{
    if (rect) {
        region = *rect;
    } else {
        // The default is a fraction of the bounds, so it only makes sense with bounding-box units;
        // a given rectangle leaves the units as they are.
        region = defaultRegion();
        objectBoundingBoxUnits = true;
    }
}

void FilterDefinition::setId(const QString &newId)
{
    if (!newId.isEmpty())
        id = newId;
}

QString FilterDefinition::getDisplayName() const
{
    return desc.isEmpty() ? id : desc;
}

std::shared_ptr<FilterDefinition> FilterDefinition::copy() const
{
    // The constructor supplies the new id. Only the list is duplicated, so a change inside a
    // primitive object shows in both filters.
    auto result = std::make_shared<FilterDefinition>();
    result->primitives = primitives;
    result->filterResX = filterResX;
    result->filterResY = filterResY;
    result->objectBoundingBoxUnits = objectBoundingBoxUnits;
    result->region = region;
    return result;
}

QRectF FilterDefinition::getFilterRegion(bool useLocalBounds, XComponent &element) const
{
    if (!objectBoundingBoxUnits)
        return region;
    const QRectF bounds = useLocalBounds ? element.getLocalBounds2D()
                                         : element.getTransformedShape().getTightBounds();
    // With bounds at x 100 and width 200, the default region gives x 80 and width 240. Bounds of
    // zero width give a region of zero width, which renderFilteredObject() answers with Nothing.
    return QRectF(bounds.x() + region.x() * bounds.width(),
                  bounds.y() + region.y() * bounds.height(),
                  region.width() * bounds.width(),
                  region.height() * bounds.height());
}

QList<FilterParamPtr> FilterDefinition::flattenPrimitives(const QList<FilterParamPtr> &list)
{
    QList<FilterParamPtr> flat;
    flat.reserve(list.size());
    for (const FilterParamPtr &primitive : list) {
        // The cast runs only for entries whose kind says compound. Null entries and ones that fail
        // the cast stay in the list as they are. [A, compound(B, compound(C)), D] becomes [A, B,
        // C, D].
        const auto *compound = primitive && primitive->getKind() == ComplexFilterParam::kindKey()
                                   ? dynamic_cast<const ComplexFilterParam *>(primitive.get())
                                   : nullptr;
        if (compound)
            flat.append(flattenPrimitives(compound->getPrimitives()));
        else
            flat.append(primitive);
    }
    return flat;
}

std::unique_ptr<FilterNode> FilterDefinition::buildFilterNode(XComponent &element) const
{
    // One flag picks both the bounds and the node's space, so the region and the source use the
    // same coordinates.
    const bool useLocalSpace = element.hasSeparateTransform();
    return std::make_unique<FilterNode>(element, useLocalSpace, getFilterRegion(useLocalSpace, element),
                                        flattenPrimitives(primitives), filterResX, filterResY);
}

namespace {

QString sizeText(const QRect &rect)
{
    return QStringLiteral("%1 x %2 pixels").arg(rect.width()).arg(rect.height());
}

QString limitText()
{
    return QStringLiteral("beyond %1 pixels a side or %2 pixels in all")
        .arg(FilterImage::maxSide)
        .arg(FilterImage::maxPixels);
}

FilterRendering refusedForSize(const QString &what, const QRect &rect)
{
    return FilterRendering::failed(FilterRendering::Status::Refused,
                                   QStringLiteral("%1 of %2 is %3").arg(what, sizeText(rect), limitText()));
}

// Why an evaluation that gave no image stopped; nodeProblem, when not empty,
// names the primitive or size at fault.
FilterRendering stopped(const FilterContext &context, qint64 deadlineMs, const QString &nodeProblem = QString())
{
    using Failure = FilterContext::Failure;
    // Invalid parameters come first because they alone give the status Invalid; everything below
    // is Refused. A problem named by the node then takes precedence over the general text for the
    // failure.
    if (context.failure() == Failure::InvalidParameters)
        return FilterRendering::failed(FilterRendering::Status::Invalid,
                                       nodeProblem.isEmpty() ? QStringLiteral("a primitive has invalid parameters")
                                                             : nodeProblem);
    const auto refused = [](const QString &problem) {
        return FilterRendering::failed(FilterRendering::Status::Refused, problem);
    };
    if (!nodeProblem.isEmpty())
        return refused(nodeProblem);
    switch (context.failure()) {
    case Failure::Cancelled:
        return refused(QStringLiteral("its evaluation was cancelled"));
    case Failure::DeadlineExpired:
        return refused(QStringLiteral("its evaluation took longer than %1 ms").arg(deadlineMs));
    case Failure::SizeLimit:
        return refused(QStringLiteral("an image of its evaluation is %1").arg(limitText()));
    case Failure::BudgetExceeded:
        return refused(QStringLiteral("its evaluation needs more than %1 MiB of buffers at once")
                           .arg(context.budget() >> 20));
    case Failure::OutOfMemory:
        return refused(QStringLiteral("the memory for its evaluation is not available"));
    case Failure::InvalidParameters:
    case Failure::PrimitiveFailed:
    case Failure::None:
        break;
    }
    return refused(QStringLiteral("its evaluation gave no image"));
}

// The painter of an offscreen rendering: the three quality hints.
void setQualityHints(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
}

} // namespace

FilterRendering FilterDefinition::renderFilteredObject(XComponent &element, qint64 deadlineMs,
                                                       const std::shared_ptr<std::atomic<bool>> &cancelToken) const
{
    try {
        if (primitives.isEmpty())
            return renderToImage(element);
        // Whatever the chain shows, a way back to this element shows nothing.
        const FilterRecursionGuard::Scope underWay(&element);
        const std::unique_ptr<FilterNode> node = buildFilterNode(element);
        const bool separate = node->getSource().isUseLocalSpace();

        // The grid the chain runs on, and the page area the output covers.
        QTransform grid;
        QRectF area = node->getRegion();
        const QTransform &transform = element.getTransform();
        double scaleX = 1.0;
        double scaleY = 1.0;
        if (separate) {
            // Each axis of the grid follows the element's own axis.
            scaleX = std::hypot(transform.m11(), transform.m12());
            scaleY = std::hypot(transform.m21(), transform.m22());
            // The negated comparisons also catch NaN, and isInvertible() catches axes that have a
            // length but are parallel. The final drawing divides by both scales.
            if (!(scaleX > 0.0) || !(scaleY > 0.0) || !std::isfinite(scaleX) || !std::isfinite(scaleY)
                || !transform.isInvertible())
                return FilterRendering::failed(FilterRendering::Status::Nothing, QString());
            grid = QTransform::fromScale(scaleX, scaleY);
            area = transform.mapRect(area);
        }
        const std::optional<QRect> output = FilterImage::enclosingRect(area);
        // The region is tested apart from the output: one that is 0 wide and 10 high, turned by 45
        // degrees, still has a page box of about 7 x 7.
        if (!output || output->isEmpty() || !(node->getRegion().width() > 0.0) || !(node->getRegion().height() > 0.0))
            return FilterRendering::failed(FilterRendering::Status::Nothing, QString());
        if (!FilterImage::fitsLimits(*output))
            return refusedForSize(QStringLiteral("its region"), *output);
        // The grid can be larger than the page area: a region of 1000 x 1 turned by 45 degrees
        // spans only about 708 pixels a side on the page. Both sizes are therefore tested.
        if (separate) {
            const std::optional<QRect> gridRect = FilterNode::gridRect(node->getRegion(), grid);
            if (!gridRect || gridRect->isEmpty())
                return FilterRendering::failed(FilterRendering::Status::Nothing, QString());
            if (!FilterImage::fitsLimits(*gridRect))
                return refusedForSize(QStringLiteral("its evaluation grid"), *gridRect);
        }

        FilterContext context;
        context.setDeadline(QDeadlineTimer(deadlineMs));
        if (cancelToken)
            context.setCancelToken(cancelToken);
        const FilterImagePtr result = node->render(grid, context);
        if (!result)
            return stopped(context, deadlineMs, node->getProblem());
        const QImage gridImage = ColorSpace::toSrgb(*result, context);
        if (gridImage.isNull())
            return stopped(context, deadlineMs);
        // Without a separate transform the grid is the identity, so its pixels already are page
        // pixels.
        if (!separate)
            return FilterRendering::rendered(gridImage, result->origin());

        // The grid result drawn through the element transform; outside the
        // transformed region the image stays transparent.
        QImage image(output->size(), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return stopped(context, deadlineMs);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        setQualityHints(painter);
        // The left factor applies first: user space to page, then page to image, so the output's
        // top left corner lands on pixel (0, 0).
        painter.setTransform(transform * QTransform::fromTranslate(-output->x(), -output->y()));
        // The clip is set while the painter is still in user space, so it turns with the element;
        // after the next call the same numbers would be read as grid pixels.
        painter.setClipRect(node->getRegion());
        // Combining applies this scale before the transform already set: at scaleX 2, grid x 40
        // becomes user x 20 and then goes through the element transform.
        painter.setTransform(QTransform::fromScale(1.0 / scaleX, 1.0 / scaleY), true);
        painter.drawImage(QPointF(result->origin()), gridImage);
        painter.end();
        return FilterRendering::rendered(image, output->topLeft());
    } catch (const std::exception &e) {
        return FilterRendering::failed(FilterRendering::Status::Refused,
                                       QStringLiteral("its evaluation failed: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return FilterRendering::failed(FilterRendering::Status::Refused, QStringLiteral("its evaluation failed"));
    }
}

FilterRendering FilterDefinition::renderToImage(XComponent &element)
{
    try {
        const QRect bounds = element.getHitBounds();
        if (!FilterImage::fitsLimits(bounds))
            return refusedForSize(QStringLiteral("its rendering"), bounds);
        QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return FilterRendering::failed(FilterRendering::Status::Refused,
                                           QStringLiteral("the memory for its rendering is not available"));
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Moves the top left corner of the hit bounds to pixel (0, 0); the position returned with
        // the image tells where it belongs.
        painter.translate(-bounds.x(), -bounds.y());
        XComponentRed8Bit::paintElement(element, painter);
        painter.end();
        return FilterRendering::rendered(image, bounds.topLeft());
    } catch (const std::exception &e) {
        return FilterRendering::failed(FilterRendering::Status::Refused,
                                       QStringLiteral("its rendering failed: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return FilterRendering::failed(FilterRendering::Status::Refused, QStringLiteral("its rendering failed"));
    }
}

bool FilterDefinition::isTranslationInvariant() const
{
    return std::all_of(primitives.cbegin(), primitives.cend(), [](const FilterParamPtr &p) {
        // A null entry counts as invariant; a compound is asked as a whole, not flattened.
        return !p || p->isTranslationInvariant();
    });
}

std::optional<QSize> FilterDefinition::renderingSize(const QRectF &rect)
{
    // Written as negated comparisons so that NaN is rejected too.
    if (!(rect.width() > 0.0) || !(rect.height() > 0.0))
        return std::nullopt;
    const std::optional<QRect> enclosing = FilterImage::enclosingRect(rect);
    if (!enclosing || !FilterImage::fitsLimits(*enclosing))
        return std::nullopt;
    return enclosing->size();
}
