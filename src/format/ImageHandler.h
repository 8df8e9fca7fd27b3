#pragma once

#include "format/XObjectHandler.h"

#include <QTransform>

#include <optional>

class XImage;

// The handler of image elements, "ximage" (zdq) and "image" (SVG). The
// image is found through "source-file", else "href" (a file, a "file:"
// URL or a data URI; never fetched from the network), and failing that the
// embedded "data"; an element without either reference is dropped. When the
// file exists, "x", "y", "width" and "height" place it: the image is moved
// to (x, y) and, given both sizes, scaled from its pixel size to them; the
// element's own "transform" applies after that placement. An SVG image is
// fitted by its "preserveAspectRatio" ("xMidYMid meet" by default; "slice"
// clips to the x, y, width, height rectangle; "none" stretches). An image
// whose reference names no existing file (or data that does not decode)
// and that has no "data" to fall back on is kept with its reference and
// one warning: it is moved to (x, y) but, without pixels, not sized, shows
// the broken-link image and is written back with that reference. An image
// whose "systemLanguage" does not name "en" is left out.
class ImageHandler : public XObjectHandler
{
public:
    enum class Dialect { Zdq, Svg };

    explicit ImageHandler(Dialect dialect) : m_dialect(dialect) {}

    // Inherits as every element does, then makes the element (type "Image")
    // and puts it under ReadContext::CURRENT_OBJECT_KEY.
    void inheritFromParent(ReadContext &context, PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;

private:
    // "source-file", else "href"; a null text when neither is there.
    static QString referenceText(const PropertyMap &properties);
    // The image path: the resolved reference, else the embedded data; a
    // null text when there is none.
    static QString imagePath(ReadContext &context, const QString &reference, const PropertyMap &properties);
    // The reference an image whose file is missing keeps (the path it
    // names, else its text), after one warning naming it.
    static QString missingReference(ReadContext &context, const QString &reference);
    // Places the image from x, y, width and height; false when the image
    // must be dropped (its size is given but it does not load).
    bool applyPlacement(XImage &image, const PropertyMap &properties) const;
    // Moves an image whose pixels are not at hand to (x, y).
    static void applyPosition(XImage &image, const PropertyMap &properties);
    // The placement of an SVG image of that pixel size; sets the clip of a
    // slice.
    static QTransform svgPlacement(XImage &image, const PropertyMap &properties, const QSize &pixels);
    static bool languageAccepted(const PropertyMap &properties);

    Dialect m_dialect;
};
