/*
 * Evaluates an image primitive by painting the bound element into an image the size of the region
 * and converting that to linear RGB. createNode first settles the cases without a rendering, then
 * marks the element as active and calls renderElement. That mark is what a nested evaluation of
 * the same element finds, which ends the recursion.
 */
#include "filter/FeImageGen.h"

#include "filter/ColorSpace.h"
#include "filter/FeImageParam.h"
#include "filter/FilterImageBuilder.h"
#include "filter/FilterImageOps.h"
#include "filter/FilterRecursionGuard.h"
#include "xcomponent/XComponent.h"

#include <QPainter>

QString FeImageGen::getKind() const
{
    return FeImageParam::kindKey();
}

int FeImageGen::getInputCountFor(const FilterParam &primitive) const
{
    const auto *image = dynamic_cast<const FeImageParam *>(&primitive);
    // An element held weakly that is gone counts as none, so the primitive asks for its input
    // again.
    return image && image->getElement() ? 0 : 1;
}

FilterImagePtr FeImageGen::renderElement(XComponent &element, FilterContext &context, const QRect &region)
{
    if (region.isEmpty() || !FilterImage::fitsLimits(region)) {
        context.fail(FilterContext::Failure::SizeLimit);
        return {};
    }
    QImage image(region.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        context.fail(FilterContext::Failure::OutOfMemory);
        return {};
    }
    // A new QImage has undefined contents, and the element may leave pixels unpainted.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read for the conversion.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Page coordinates to the grid pixels of the image.
        bool invertible = false;
        const QTransform pageToUser = context.userToPage().inverted(&invertible);
        if (!invertible) {
            context.fail(FilterContext::Failure::InvalidParameters);
            return {};
        }
        // Applied from left to right: page to user, user to grid, then the region's corner to the
        // origin. With a region at (10, 20), grid pixel (10, 20) lands on image pixel (0, 0).
        painter.setTransform(pageToUser * context.userToGrid() * QTransform::fromTranslate(-region.x(), -region.y()));
        // As the element paints on the page: its clip, its transform and its
        // own filter.
        element.paint(painter);
    }
    return ColorSpace::toLinear(image, region.topLeft(), context);
}

FilterImagePtr FeImageGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                      const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *image = primitiveAs<FeImageParam>(primitive, context);
    if (!image)
        return {};
    // The reference extends the life of the returned pointer, so a weakly held element stays alive
    // until its rendering is done.
    const XComponentPtr &element = image->getElement();
    if (!element)
        return in;
    if (FilterRecursionGuard::isActive(element.get())) {
        FilterImageBuilder clear(region, context, FilterImageBuilder::Fill::Transparent);
        return clear.freeze();
    }
    // Must follow the test above, which would otherwise find this very entry; it lasts until the
    // function returns.
    const FilterRecursionGuard::Scope scope(element.get());
    return FilterImageOps::padded(renderElement(*element, context, region), region, context);
}
