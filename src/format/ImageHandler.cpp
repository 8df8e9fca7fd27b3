/*
 * Builds the element of an image tag in two steps that share the property map: inheritFromParent
 * puts a new element in it, and createResult takes it out, finds its picture and places it. The
 * picture's path comes from the resolved reference, then the decoded data, then the bare
 * reference. A path that names an existing file gets the full placement, any other the position
 * alone. An empty ReadValue means that the element is dropped. The dialects differ in which sizes
 * they need and in how the picture is fitted to them.
 */
#include "format/ImageHandler.h"

#include "format/ImageReferenceResolver.h"
#include "format/ReadContext.h"
#include "xcomponent/XGenerator.h"
#include "util/GeneralPath.h"
#include "xcomponent/XImage.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString SOURCE_FILE = QStringLiteral("source-file");
const QString HREF = QStringLiteral("href");
const QString DATA = QStringLiteral("data");
const QString X = QStringLiteral("x");
const QString Y = QStringLiteral("y");
const QString WIDTH = QStringLiteral("width");
const QString HEIGHT = QStringLiteral("height");
const QString SYSTEM_LANGUAGE = QStringLiteral("systemLanguage");
const QString PRESERVE_ASPECT_RATIO = QStringLiteral("preserveAspectRatio");

std::optional<double> length(const PropertyMap &properties, const QString &key)
{
    if (const std::optional<float> value = properties.get<float>(key))
        return double(*value);
    return std::nullopt;
}

// The factor that scales size pixels to the displayed length; 1 for an
// empty side.
double factor(double displayed, int pixels)
{
    return pixels > 0 ? displayed / double(pixels) : 1.0;
}

// The alignment share of the free room (0, 0.5 or 1) for "Min", "Mid", "Max".
double alignShare(QStringView part)
{
    if (part == u"Min")
        return 0.0;
    if (part == u"Max")
        return 1.0;
    // "Mid" and any unknown part come here and centre the picture.
    return 0.5;
}

} // namespace

void ImageHandler::inheritFromParent(ReadContext &context, PropertyMap &properties) const
{
    XObjectHandler::inheritFromParent(context, properties);
    const std::shared_ptr<XGenerator> generator = XGenerator::getGenerator(XImage::typeName());
    if (generator)
        properties.insert(ReadContext::CURRENT_OBJECT_KEY, generator->create());
}

ReadValue ImageHandler::createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const
{
    const XComponentPtr element = applyCommonAttributes(context, properties);
    properties.remove(ReadContext::CURRENT_OBJECT_KEY);
    const auto image = std::dynamic_pointer_cast<XImage>(element);
    if (!image)
        return ReadValue();
    const QString reference = referenceText(properties);
    // Only a null reference drops the element here. An empty one goes on, because the embedded
    // data may still supply the picture.
    if (reference.isNull() || !languageAccepted(properties))
        return ReadValue();
    QString path = imagePath(context, reference, properties);
    if (path.isNull()) {
        if (reference.trimmed().isEmpty())
            return ReadValue();
        // A picture moved or deleted since the document was saved: the
        // element stays with its reference, shows the broken-link image and
        // is written back as it was read.
        path = missingReference(context, reference);
    }
    // The reference must be set before the placement, which asks the image for its pixels and
    // their size.
    image->setImageRefLater(path);
    if (QFileInfo(path).isFile()) {
        if (!applyPlacement(*image, properties))
            return ReadValue();
    } else {
        applyPosition(*image, properties);
    }
    return element;
}

QString ImageHandler::referenceText(const PropertyMap &properties)
{
    // The presence of "source-file" decides, not its content: when it is there but empty, "href"
    // is not looked at.
    return properties.contains(SOURCE_FILE) ? properties.text(SOURCE_FILE) : properties.text(HREF);
}

QString ImageHandler::imagePath(ReadContext &context, const QString &reference, const PropertyMap &properties)
{
    const QString resolved = ImageReferenceResolver::resolve(context, reference);
    if (!resolved.isNull())
        return resolved;
    // "data" was decoded into a temporary file when the attribute was read.
    const QString data = properties.text(DATA);
    // Empty data becomes a null text, because createResult tests the path with isNull.
    return data.isEmpty() ? QString() : data;
}

QString ImageHandler::missingReference(ReadContext &context, const QString &reference)
{
    const QString text = reference.trimmed();
    if (ImageReferenceResolver::isDataUri(text))
        return text; // its decoder said why it gave nothing
    // The full path is preferred to the text as written, so the warning and the kept reference
    // show where the file was looked for.
    const QString target = ImageReferenceResolver::localTarget(context, text);
    if (target.isNull()) {
        context.warn(QStringLiteral("The image %1 is not a local file and is not loaded; it shows as a broken link.")
                         .arg(text));
        return text;
    }
    context.warn(QStringLiteral("The image file %1 was not found; it shows as a broken link.").arg(target));
    return target;
}

bool ImageHandler::applyPlacement(XImage &image, const PropertyMap &properties) const
{
    const std::optional<double> x = length(properties, X), y = length(properties, Y);
    const std::optional<double> width = length(properties, WIDTH), height = length(properties, HEIGHT);
    // SVG can work out a missing side from the other one, while the other dialect scales only when
    // both are given. With width alone, that dialect just moves the image.
    const bool sized = m_dialect == Dialect::Svg ? width || height : width && height;
    if (!x && !y && !width && !height)
        return true;
    const QTransform own = image.getTransform();
    QTransform placement = QTransform::fromTranslate(x.value_or(0.0), y.value_or(0.0));
    if (sized) {
        // The pixels are needed only for scaling, so an image that has a position but no usable
        // size is kept without this test.
        if (!image.getImage())
            return false;
        const QSize pixels = image.getPixelSize();
        if (m_dialect == Dialect::Svg) {
            placement = svgPlacement(image, properties, pixels);
        } else {
            // An image of 200 by 100 pixels with width 100 and height 50 gets the factors 0.5 and
            // 0.5. With x = 10, its right edge then lands at 200 * 0.5 + 10 = 110.
            const double sx = factor(*width, pixels.width()), sy = factor(*height, pixels.height());
            if (sx != 1.0 || sy != 1.0)
                placement = QTransform(sx, 0.0, 0.0, sy, x.value_or(0.0), y.value_or(0.0));
        }
    }
    // The element's own transform applies after the placement.
    image.setTransform(placement * own);
    return true;
}

void ImageHandler::applyPosition(XImage &image, const PropertyMap &properties)
{
    const std::optional<double> x = length(properties, X), y = length(properties, Y);
    if (!x && !y)
        return;
    // QTransform products apply the left factor first, so the image is moved before its own
    // transform acts on it.
    image.setTransform(QTransform::fromTranslate(x.value_or(0.0), y.value_or(0.0)) * image.getTransform());
}

// Called only when at least one side is given. The result maps pixel coordinates to the element's
// coordinates, before its own transform. For 200 by 100 pixels and width 50 alone, the height
// becomes 50 * 100 / 200 = 25.
QTransform ImageHandler::svgPlacement(XImage &image, const PropertyMap &properties, const QSize &pixels)
{
    const double x = length(properties, X).value_or(0.0), y = length(properties, Y).value_or(0.0);
    const double pw = pixels.width(), ph = pixels.height();
    std::optional<double> width = length(properties, WIDTH), height = length(properties, HEIGHT);
    // A missing side follows the image's aspect ratio.
    if (width && !height)
        height = pw > 0.0 ? *width * ph / pw : ph;
    else if (height && !width)
        width = ph > 0.0 ? *height * pw / ph : pw;
    const double w = width.value_or(pw), h = height.value_or(ph);
    // Past this point the sides and the scale are positive, which the divisions below rely on.
    // Otherwise the image is only moved.
    if (pw <= 0.0 || ph <= 0.0 || w <= 0.0 || h <= 0.0)
        return QTransform::fromTranslate(x, y);

    const QStringList words =
        properties.text(PRESERVE_ASPECT_RATIO).simplified().split(u' ', Qt::SkipEmptyParts);
    const QString align = words.value(0, QStringLiteral("xMidYMid"));
    const bool slice = words.value(1) == u"slice";
    double sx = w / pw, sy = h / ph;
    if (align == u"none")
        return QTransform(sx, 0.0, 0.0, sy, x, y);
    // "slice" takes the larger factor, so the picture covers the rectangle; otherwise the smaller
    // one makes it fit inside.
    const double s = slice ? std::max(sx, sy) : std::min(sx, sy);
    sx = sy = s;
    double ax = 0.5, ay = 0.5;
    // The form is that of "xMidYMid": characters 1 to 3 hold the horizontal part and 5 to 7 the
    // vertical one. Text of another shape keeps the centred default.
    if (align.size() == 8 && align.startsWith(u'x') && align.at(4) == u'Y') {
        ax = alignShare(QStringView(align).mid(1, 3));
        ay = alignShare(QStringView(align).mid(5, 3));
    }
    // Take 200 by 100 pixels, centred in a 100 by 100 rectangle at (0, 0). Fitted inside, s = 0.5
    // leaves 50 free below, so ty = 25. Sliced, s = 1 overflows by 100, so tx = -50 and the clip
    // runs from 50 to 150 across the pixels.
    const double tx = x + (w - pw * s) * ax, ty = y + (h - ph * s) * ay;
    if (slice) {
        // The x, y, width, height rectangle in the image's own coordinates.
        const double left = (x - tx) / s, top = (y - ty) / s, right = left + w / s, bottom = top + h / s;
        GeneralPath clip;
        clip.moveTo(left, top);
        clip.lineTo(right, top);
        clip.lineTo(right, bottom);
        clip.lineTo(left, bottom);
        clip.closePath();
        image.setClip(clip);
    }
    return QTransform(s, 0.0, 0.0, s, tx, ty);
}

bool ImageHandler::languageAccepted(const PropertyMap &properties)
{
    if (!properties.contains(SYSTEM_LANGUAGE))
        return true;
    // A case-sensitive substring test: "en-US" passes and "de" does not. An element without the
    // attribute was accepted above.
    return properties.text(SYSTEM_LANGUAGE).contains(QStringLiteral("en"));
}
