#include "xcomponent/ElementGraphics.h"

#include "util/GraphicUtilities.h"
#include "util/ImageRegistry.h"
#include "util/StellarcException.h"
#include "util/TransformUtil.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"

#include <QDir>
#include <QFileInfo>

namespace {

// --- outlines of elements -----------------------------------------------------

// Hit and repaint bounds are never smaller than this either way.
constexpr double kMinExtent = 4.0;
// Where normalised drawing puts an outline, in its own coordinates.
constexpr double kNormalizedShift = 0.5;

// The outline with the element's arrowheads placed on it, stroked with its
// line style, and the unstroked outline (whose place stands in for an
// outline that strokes to nothing).
struct StrokedOutline {
    QPainterPath stroked;
    QPainterPath outline;
};

template <typename Path>
StrokedOutline strokeWithArrowheads(XComponent &element, const Path &outline)
{
    QPainterPath path = outline.toPainterPath();
    path.setFillRule(Qt::WindingFill);
    for (const ArrowStyle &arrow : element.getArrowStyles()) {
        // The element's own styles are usually placed on this outline
        // already; a copy placed here then costs no measuring.
        ArrowStyle placed = arrow;
        placed.placeOn(outline);
        if (!placed.getPlacedShape().isEmpty())
            path.addPath(placed.getPlacedPath());
    }
    const GenericStrokePtr &style = element.getLineStyle();
    QPainterPath stroked = style ? style->createStrokedShape(path) : path;
    stroked.setFillRule(Qt::WindingFill);
    return {stroked, path};
}

// The transform of the last step of getOutlineShape.
QTransform outlineTransform(const XComponent &element)
{
    QTransform t = element.getTransform();
    if (element.getStrokeControl() != XComponent::STROKE_PRECISE)
        TransformUtil::concatenate(t, QTransform::fromTranslate(kNormalizedShift, kNormalizedShift));
    return t;
}

StrokedOutline ownOutlineOnPage(XComponent &element)
{
    StrokedOutline result = strokeWithArrowheads(element, element.getShape());
    const QTransform t = outlineTransform(element);
    result.stroked = t.map(result.stroked);
    result.outline = t.map(result.outline);
    return result;
}

QRectF boundsOf(const StrokedOutline &outline)
{
    if (!outline.stroked.isEmpty())
        return outline.stroked.boundingRect();
    const QRectF place = outline.outline.boundingRect();
    return QRectF(place.topLeft(), QSizeF(0, 0));
}

} // namespace

QPainterPath ElementGraphics::getOutlineShape(XComponent &element)
{
    return ownOutlineOnPage(element).stroked;
}

QRectF ElementGraphics::getOutlineShapeBounds(XComponent &element)
{
    return boundsOf(ownOutlineOnPage(element));
}

QRectF ElementGraphics::getOutlineBounds(XComponent &element)
{
    const StrokedOutline outline = element.isApplyTransformAll()
        ? ownOutlineOnPage(element)
        : strokeWithArrowheads(element, element.getTransformedShape());
    QRectF bounds = boundsOf(outline);
    if (bounds.width() < kMinExtent)
        bounds = QRectF(bounds.x() - kMinExtent / 2, bounds.y(), kMinExtent, bounds.height());
    if (bounds.height() < kMinExtent)
        bounds = QRectF(bounds.x(), bounds.y() - kMinExtent / 2, bounds.width(), kMinExtent);
    return bounds;
}

QRect ElementGraphics::getOutlineBoundsOf(XComponent &element)
{
    return GraphicUtilities::integerBounds(getOutlineBounds(element));
}

QRect ElementGraphics::getOutlineShapeOf(XComponent &element)
{
    return GraphicUtilities::integerBounds(getOutlineShapeBounds(element));
}

namespace {

// The element for an image just written to path: the image enters the cache
// under the path first, so the element finds it there without decoding.
std::shared_ptr<XImage> elementForWrittenImage(const QString &path, const std::shared_ptr<const QImage> &image)
{
    ImageRegistry::enter(path, image);
    return std::make_shared<XImage>(path);
}

} // namespace

void ElementGraphics::bindPaint(XComponent &element)
{
    element.setApplyTransformAll(true);
    for (const XComponentPtr &member : element.getChildren())
        bindPaint(*member);
}

void ElementGraphics::applyTransformToGeometry(bool flag, XComponent &element)
{
    if (auto *group = dynamic_cast<XCompound *>(&element)) {
        for (const XComponentPtr &member : group->getChildren()) {
            if (!member->isApplyTransformAll())
                applyTransformToGeometry(flag, *member);
        }
        return;
    }
    if (!dynamic_cast<XShape *>(&element))
        return;
    const QTransform transform = element.getTransform();
    element.setShape(element.getShape().transformed(transform));
    element.setTransform(std::nullopt);
    element.setApplyTransformAll(flag);
}

std::shared_ptr<XImage> ElementGraphics::writeTempPng(const std::shared_ptr<const QImage> &image)
{
    const QString path = GraphicUtilities::writeTempPngFile(image);
    if (path.isEmpty())
        throw StellarcException(QStringLiteral("The image could not be written to a temporary file."));
    return elementForWrittenImage(path, image);
}

std::shared_ptr<XImage> ElementGraphics::writePng(const QString &file, const std::shared_ptr<const QImage> &image)
{
    if (!GraphicUtilities::writePngFile(file, image))
        throw StellarcException(QStringLiteral("The image could not be written to %1.")
                                    .arg(QDir::toNativeSeparators(file)));
    return elementForWrittenImage(QDir::cleanPath(QFileInfo(file).absoluteFilePath()), image);
}
