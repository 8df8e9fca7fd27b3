#pragma once

#include "xcomponent/XComponent.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

// The element that shows a raster image. It keeps a reference to the image
// (a file path or "file:" URL), the image loaded for it through the image
// registry (an immutable, shared handle) and the frame: (0, 0) and the
// image's size once loaded, 96 x 96 while nothing is loaded. The image is
// drawn at its natural size under the element transform; a reference that
// loads nothing shows the broken-link image.
//
// The element shows its image through the registry's substitution map, so
// that a copy edited for every element sharing an image ("synchronise
// copies") shows on all of them.
class XImage : public XComponent
{
public:
    using ImageHandle = std::shared_ptr<const QImage>;

    // The type name, "Image".
    static QString typeName();
    // Frames of this size and more (a side) are drawn without smoothing
    // unless the element is anti-aliased.
    static constexpr int SMOOTH_FRAME_LIMIT = 400;
    static constexpr int EMPTY_FRAME_SIZE = 96;

    // No reference, no image: a 96 x 96 frame, no outline paint.
    XImage();
    // Stores the opacity (clamped) and the reference without loading.
    XImage(float opacity, const QString &reference);
    // Loads the image of file.
    explicit XImage(const QString &file);

    // A copy sharing the loaded image, the reference, the frame and the clip.
    XComponentPtr clone() const override;
    // The frame (intersected with the clip) through the transform, after
    // loading the image when a reference is set.
    QRectF getBounds2D() override;
    // Both set the opacity and the fill opacity to the value clamped to 0..1.
    void setOpacity(float value);
    void setFillOpacity(float value) override;
    // The frame rectangle, or the frame's area intersected with the clip,
    // in own coordinates (as it stands: no loading here).
    GeneralPath getShape() const override;
    QString getTypeName() const override;
    // Loads the image when needed, then renders the filter (or drops the
    // rendering when the filter has no primitive).
    void updateFilterResult() override;
    // Always 1; setStrokeControl is ignored.
    int getStrokeControl() const override;
    void setStrokeControl(int strokeControl) override;
    // True when no image is loaded, the registry no longer maps the
    // reference to the loaded image, or the filter rendering was made of
    // another image than the one shown now (a synchronised copy).
    bool isPatternDirty() override;
    // Loads the image; drops a filter rendering made of another image than
    // the one shown now and then answers true.
    bool refreshPattern() override;
    // Clip, quality hints, background, opacity, the image (or the
    // broken-link image), then the frame outlined with the stroke paint.
    void paintContent(QPainter &graphics, bool flag) override;
    // The outline follows the image: ignored.
    void setShape(const GeneralPath &shape) override;
    // Ignored: images carry no arrowheads.
    void setArrowStyles(const QList<ArrowStyle> &arrowStyles) override;
    // The shape through the transform (after loading).
    GeneralPathD getTransformedShape() override;
    GeneralPathD updateShape() override;
    bool hasSeparateTransform() const override;
    // Drops the image, reference, clip and frame besides what the base drops.
    void dispose() override;

    // Stores reference; when it differs from the current one the image and
    // the filter rendering are dropped. Then loads the image and sets the
    // frame from its size.
    void setImageRef(const QString &reference);
    // Stores reference and drops image and filter rendering, without loading.
    void setImageRefLater(const QString &reference);
    const QString &getImageRef() const { return imageRef; }
    // The image shown (its substitution followed), loaded when needed; null
    // when nothing loads.
    ImageHandle getImage();
    // The image the element itself holds (before substitution); no loading.
    const ImageHandle &getImageData() const { return image; }
    // The size of the shown image; empty when nothing loads.
    QSize getPixelSize();
    const QRect &getFrame() const { return frame; }
    // A new texture paint ("Texture", fresh identifier) of this element's
    // reference.
    PaintAgentPtr createTexture() const;

    // Shows image (ignored when null). An image the registry knows no file
    // of is written to a private temporary PNG that becomes the reference,
    // so that a save keeps the new pixels. Drops the filter rendering, sets
    // the frame and tells the change listeners. False when the pixels could
    // not be written to a file (the element shows them all the same).
    bool setImageData(const ImageHandle &image);
    // Called when the image shown through the substitution map changed (a
    // synchronised copy, its undo): sets the frame, drops the filter
    // rendering and tells the change listeners.
    void substitutionChanged();

private:
    // getImage() with every failure swallowed (bounds and shape queries).
    void loadQuietly();
    // Loads the image, relocating the reference when its file moved.
    void load();
    void updateFrame();
    // A filter rendering exists and was made of another image than the shown one.
    bool isFilterResultStale() const;

    ImageHandle image;
    // The image shown when the filter rendering was made.
    std::weak_ptr<const QImage> filteredFrom;
    QString imageRef;
    QRect frame{0, 0, EMPTY_FRAME_SIZE, EMPTY_FRAME_SIZE};
};

using XImagePtr = std::shared_ptr<XImage>;
