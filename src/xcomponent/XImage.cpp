/*
 * Shows a raster image and keeps its reference, the loaded handle and the frame in step. Loading
 * goes through load(), which reuses the held image while the registry still maps the reference to
 * it, and otherwise looks the file up again and sets the frame. The held image and the shown one
 * can differ: sizes, painting and the filter check use what the registry resolves the held handle
 * to. Bounds and shape queries load too, but turn exceptions into warnings.
 */
#include "xcomponent/XImage.h"

#include "paint/ImagePaintAgent.h"
#include "util/AreaUtil.h"
#include "util/CurrentDocumentFolder.h"
#include "util/GraphicUtilities.h"
#include "util/ImageRegistry.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"

#include <QPainter>
#include <QtDebug>

#include <exception>

namespace {

// The stroke control images report and outline their frame with.
constexpr int IMAGE_STROKE_CONTROL = 1;
// At this opacity and above an image is drawn opaque.
constexpr float OPAQUE_FROM = 0.99f;

float clampOpacity(float value)
{
    // Both comparisons are false for NaN, so it reaches the last return: 1.7 gives 1, 0.4 stays,
    // -0.2 and NaN give 0.
    if (value > 1.0f)
        return 1.0f;
    if (value > 0.0f)
        return value;
    return 0.0f; // below 0 and NaN
}

} // namespace

QString XImage::typeName()
{
    return QStringLiteral("Image");
}

XImage::XImage()
{
    strokePaint.reset();
    applyTransformAll = true;
}

XImage::XImage(float opacityValue, const QString &reference)
    : XImage()
{
    setOpacity(opacityValue);
    imageRef = reference;
}

XImage::XImage(const QString &file)
    : XImage()
{
    setImageRef(file);
}

XComponentPtr XImage::clone() const
{
    auto copy = std::make_shared<XImage>();
    copyAttributesTo(*copy);
    // The fields are copied directly, not through setImageRef(), so cloning never touches the
    // file; the pixels are shared, being immutable.
    copy->imageRef = imageRef;
    copy->image = image;
    copy->frame = frame;
    copy->setOpacity(opacity);
    copy->setClip(getClip());
    // filteredFrom is not copied, so the copy could not tell which image a rendering was made of.
    copy->clearFilterResult();
    return copy;
}

QRectF XImage::getBounds2D()
{
    // May load the image and so change the frame; when nothing loads, the bounds are those of the
    // 96 x 96 frame.
    return updateShape().getTightBounds();
}

void XImage::setOpacity(float value)
{
    opacity = clampOpacity(value);
    // The two opacities are kept equal, whichever setter is used.
    fillOpacity = opacity;
}

void XImage::setFillOpacity(float value)
{
    setOpacity(value);
}

GeneralPath XImage::getShape() const
{
    GeneralPath area = ShapeBuilder::rectangle(frame.x(), frame.y(), frame.width(), frame.height());
    if (!getClip())
        return area;
    return GeneralPath::fromPainterPath(AreaUtil::intersect(area.toPainterPath(), getClip()->toPainterPath()));
}

QString XImage::getTypeName() const
{
    return typeName();
}

void XImage::updateFilterResult()
{
    // Loading comes first because it can replace the image and drop the rendering; the shown image
    // is recorded only after the base has rendered.
    loadQuietly();
    XComponent::updateFilterResult();
    filteredFrom = ImageRegistry::resolve(image);
}

int XImage::getStrokeControl() const
{
    return IMAGE_STROKE_CONTROL;
}

void XImage::setStrokeControl(int)
{
}

bool XImage::isPatternDirty()
{
    // Only checks, without loading. Pixels held under an empty reference are not compared with the
    // registry, since no entry could match them.
    return !image || (!imageRef.isEmpty() && !ImageRegistry::holds(imageRef, image)) || isFilterResultStale();
}

bool XImage::refreshPattern()
{
    loadQuietly();
    if (!isFilterResultStale())
        return false;
    clearFilterResult();
    return true;
}

bool XImage::isFilterResultStale() const
{
    // The weak pointer does not keep old pixels alive. If they are gone, lock() gives null, which
    // differs from any shown image, so the rendering counts as stale.
    return getFilterResult() && filteredFrom.lock() != ImageRegistry::resolve(image);
}

void XImage::paintContent(QPainter &graphics, bool flag)
{
    Q_UNUSED(flag); // images always set their opacity themselves
    if (disposed)
        return;
    graphics.save();
    // An exception while loading or drawing ends the painting with a warning, and the restore
    // below still balances the save.
    try {
        // The clip is in own coordinates and the painter has no element transform yet, so it is
        // mapped here; set after setTransform() it would be transformed twice.
        if (getClip())
            graphics.setClipPath(transform.map(getClip()->toPainterPath()), Qt::IntersectClip);
        graphics.setRenderHint(QPainter::Antialiasing, antiAliasing);
        graphics.setRenderHint(QPainter::SmoothPixmapTransform, antiAliasing);
        graphics.setTransform(transform, true);
        if (hasBackgroundFill())
            graphics.fillPath(getShape().toPainterPath(), backgroundFill);
        // The image's opacity must not carry over to the frame line, which has its own. An opacity
        // of 0.5 replaces the painter's, while 0.995 leaves it as it is.
        const qreal savedOpacity = graphics.opacity();
        if (opacity < OPAQUE_FROM && opacity >= 0.0f)
            graphics.setOpacity(opacity);
        const ImageHandle shown = getImage();
        if (shown) {
            // Measured on the unscaled frame: 399 x 300 is always smoothed, 400 x 100 only with
            // antiAliasing.
            if (frame.width() < SMOOTH_FRAME_LIMIT && frame.height() < SMOOTH_FRAME_LIMIT)
                graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
            graphics.drawImage(QPointF(0.0, 0.0), *shown);
        } else {
            graphics.drawImage(QPointF(0.0, 0.0), GraphicUtilities::getBrokenLinkImage());
        }
        graphics.setOpacity(savedOpacity);
        // Follows the whole frame, not the clipped shape, so no line is drawn along the clip's
        // edge.
        if (strokePaint && lineStyle && strokeOpacity > 0.0f) {
            const QPainterPath outline = ShapeBuilder::rectangle(frame.x(), frame.y(), frame.width(),
                                                                 frame.height())
                                             .toPainterPath();
            strokePaint->draw(graphics, outline, strokeOpacity, *lineStyle, StrokeControl::Normalize);
        }
    } catch (const std::exception &e) {
        qWarning("Painting image %s failed: %s", qUtf8Printable(id), e.what());
    }
    graphics.restore();
}

void XImage::setShape(const GeneralPath &)
{
}

void XImage::setArrowStyles(const QList<ArrowStyle> &)
{
}

GeneralPathD XImage::getTransformedShape()
{
    return updateShape();
}

GeneralPathD XImage::updateShape()
{
    // Must precede getShape(), which reads the frame as it stands.
    loadQuietly();
    return TransformUtil::createTransformedShape(transform, getShape());
}

bool XImage::hasSeparateTransform() const
{
    return true;
}

void XImage::dispose()
{
    XComponent::dispose();
    storeClip(std::nullopt);
    image.reset();
    imageRef.clear();
    // While disposed is set, load() returns before updateFrame(), so the 96 x 96 frame does not
    // come back.
    frame = QRect();
}

void XImage::setImageRef(const QString &reference)
{
    // The old image has to go before loading: load() takes a held image that does not match the
    // reference as a sign of a moved file and would relocate the new reference.
    if (reference != imageRef) {
        image.reset();
        clearFilterResult();
    }
    imageRef = reference;
    loadQuietly();
}

void XImage::setImageRefLater(const QString &reference)
{
    // Drops the image even for an unchanged reference, which forces a fresh lookup. The frame
    // keeps its former size until the next load.
    imageRef = reference;
    image.reset();
    clearFilterResult();
}

XImage::ImageHandle XImage::getImage()
{
    // Exceptions from loading reach the caller here, unlike in loadQuietly().
    load();
    return ImageRegistry::resolve(image);
}

QSize XImage::getPixelSize()
{
    const ImageHandle shown = getImage();
    return shown ? shown->size() : QSize();
}

PaintAgentPtr XImage::createTexture() const
{
    return std::make_shared<ImagePaintAgent>(imageRef);
}

bool XImage::setImageData(const ImageHandle &data)
{
    if (!data || disposed)
        return false;
    // An image that already has a file reuses it; only unknown pixels are written out.
    QString path = ImageRegistry::fileOf(data);
    bool written = true;
    if (path.isEmpty()) {
        path = GraphicUtilities::writeTempPngFile(data);
        if (path.isEmpty()) {
            qWarning("The new pixels of image %s could not be written to a file; a save will not keep them.",
                     qUtf8Printable(id));
            written = false;
        } else {
            // Without this entry the next load() would find the reference not mapped to these
            // pixels and look the file up again.
            ImageRegistry::enter(path, data);
        }
    }
    // Without a file the element keeps the pixels under no reference, so
    // that no reload replaces them with an older file's.
    imageRef = path;
    image = data;
    clearFilterResult();
    updateFrame();
    // Told last, so that listeners asking for bounds or pixels meet the new state.
    fireChanged();
    return written;
}

void XImage::substitutionChanged()
{
    if (disposed)
        return;
    // The held handle can stay the same while its substitute changes, so load() may see no
    // difference; the rendering is therefore dropped explicitly.
    loadQuietly();
    clearFilterResult();
    fireChanged();
}

void XImage::loadQuietly()
{
    if (disposed)
        return;
    try {
        load();
    } catch (const std::exception &e) {
        qWarning("Loading image %s failed: %s", qUtf8Printable(id), e.what());
    }
}

void XImage::load()
{
    if (disposed)
        return;
    // The frame is set even when nothing is loaded, because a substitute of another size may be
    // shown by now.
    if (image && (imageRef.isEmpty() || ImageRegistry::holds(imageRef, image))) {
        updateFrame();
        return;
    }
    if (image) {
        // The cache maps the reference to other pixels now (or to none):
        // a moved file is looked up again.
        const QString relocated = ImageRegistry::relocate(imageRef, CurrentDocumentFolder::get());
        // Only the reference changes here; the old handle is kept for the comparison below.
        if (!relocated.isEmpty()) {
            imageRef = relocated;
            clearFilterResult();
        }
    }
    ImageHandle loaded = ImageRegistry::load(imageRef);
    // The reference gave nothing, so the file is searched for once and loaded from where it was
    // found.
    if (!loaded) {
        const QString relocated = ImageRegistry::relocate(imageRef, CurrentDocumentFolder::get());
        if (!relocated.isEmpty()) {
            imageRef = relocated;
            loaded = ImageRegistry::load(imageRef);
        }
    }
    // Handles are compared, not pixels: getting the same one back keeps the filter rendering. A
    // failed lookup gives null and drops the old image.
    if (loaded != image) {
        image = loaded;
        clearFilterResult();
    }
    updateFrame();
}

void XImage::updateFrame()
{
    // Uses the shown image: a held 200 x 100 with a 300 x 100 substitute gives a 300 x 100 frame.
    const ImageHandle shown = ImageRegistry::resolve(image);
    if (shown && !shown->isNull())
        frame = QRect(0, 0, shown->width(), shown->height());
    else
        frame = QRect(0, 0, EMPTY_FRAME_SIZE, EMPTY_FRAME_SIZE);
}
