/*
 * Writes gradients, object patterns and image textures as SVG paint servers. writeDefinition
 * chooses the writer by the paint's kind, and each writer takes its id from the shared WrittenMap,
 * which is how a later call for the same paint knows to skip it. The same map links an image file
 * to the id of its first "image", so textures of one file share one picture. Within a tag the
 * attributes have to go out before any child element, which fixes the order of the calls in each
 * writer.
 */
#include "export/SvgPaintWriter.h"

#include "export/SvgAttributeWriter.h"
#include "export/SvgElementOutput.h"
#include "export/SvgMediaReference.h"
#include "export/SvgNumberFormat.h"
#include "fileIO/DocumentArchiveIO.h"
#include "format/DocumentNamespaces.h"
#include "format/TransformFormatter.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "paint/ImagePaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"
#include "paint/XPatternPaintAgent.h"
#include "util/ImageRegistry.h"
#include "util/NumberText.h"

#include <cmath>

namespace {

const QString USER_SPACE = QStringLiteral("userSpaceOnUse");
const QString BOUNDING_BOX = QStringLiteral("objectBoundingBox");

QString unitsText(bool boundingBox)
{
    return boundingBox ? BOUNDING_BOX : USER_SPACE;
}

// A kept float in the number format.
QString numberText(float value)
{
    // The format cuts rather than rounds, so 5.2f widened directly would come out as "5.199";
    // through toDecimal it gives "5.2".
    return SvgNumberFormat::format(SvgNumberFormat::toDecimal(value));
}

// A whole tile value as an integer text; a fractional one (a tile fitted to
// an element's bounds, or in fractions of them) keeps its value.
QString tileText(double value)
{
    // The magnitude test keeps the cast within the range of qint64. 20.0 gives "20", while 0.25
    // fails the floor test and is written as it is.
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15)
        return XmlSerializer::integerText(qint64(value));
    return NumberText::toString(value);
}

// An unknown code gives an empty text, which writeGradientBody takes as a sign to leave the
// attribute out; SVG then pads.
QString spreadText(int cycleMethod)
{
    switch (cycleMethod) {
    case 0: return QStringLiteral("pad");
    case 1: return QStringLiteral("reflect");
    case 2: return QStringLiteral("repeat");
    default: return QString();
    }
}

} // namespace

void SvgPaintWriter::writeDefinition(const PaintAgentPtr &paint, const SvgElementOutput &elements,
                                     WrittenMap &written, XmlSerializer &out)
{
    // The writers below do not check again, so this test alone keeps a paint server from being
    // written twice.
    if (!paint || written.isWritten(paint))
        return;
    // The kind text decides and the cast only gives access. A radial gradient is also a
    // GradientPaintAgent, so the cast in the linear branch could not tell the two apart. Another
    // kind, or a failed cast, writes nothing and takes no id.
    const QString kind = paint->getKind();
    if (kind == LinearGradientPaintAgent::kind()) {
        if (const auto *gradient = dynamic_cast<const GradientPaintAgent *>(paint.get()))
            writeLinearGradient(paint, *gradient, written, out);
    } else if (kind == RadialGradientPaintAgent::kind()) {
        if (const auto *gradient = dynamic_cast<const RadialGradientPaintAgent *>(paint.get()))
            writeRadialGradient(paint, *gradient, written, out);
    } else if (kind == XPatternPaintAgent::kind()) {
        if (const auto *pattern = dynamic_cast<const XPatternPaintAgent *>(paint.get()))
            writePattern(paint, *pattern, elements, written, out);
    } else if (kind == ImagePaintAgent::kind()) {
        if (const auto *texture = dynamic_cast<const ImagePaintAgent *>(paint.get()))
            writeTexture(paint, *texture, written, out);
    }
}

void SvgPaintWriter::writeLinearGradient(const PaintAgentPtr &paint, const GradientPaintAgent &gradient,
                                         WrittenMap &written, XmlSerializer &out)
{
    out.startTag(QStringLiteral("linearGradient"));
    out.attribute(QStringLiteral("id"), written.assignId(paint));
    out.attribute(QStringLiteral("gradientUnits"), unitsText(gradient.isBoundingBoxUnits()));
    out.attribute(QStringLiteral("x1"), numberText(gradient.getStartX()));
    out.attribute(QStringLiteral("y1"), numberText(gradient.getStartY()));
    out.attribute(QStringLiteral("x2"), numberText(gradient.getEndX()));
    out.attribute(QStringLiteral("y2"), numberText(gradient.getEndY()));
    // Both calls still add attributes to the open tag, and the second then adds the stops as child
    // elements, so they come last and in this order.
    writeGradientFrame(gradient, out);
    writeGradientBody(gradient, out);
    out.endTag();
}

void SvgPaintWriter::writeRadialGradient(const PaintAgentPtr &paint, const RadialGradientPaintAgent &gradient,
                                         WrittenMap &written, XmlSerializer &out)
{
    // Converted once here, so that the centre and a focus that falls back to it give identical
    // texts below.
    const QPointF centre(SvgNumberFormat::toDecimal(gradient.getStartX()),
                         SvgNumberFormat::toDecimal(gradient.getStartY()));
    // Without a focus of its own the gradient is concentric: fx and fy repeat cx and cy.
    const QPointF focus = gradient.getFocus().value_or(centre);
    out.startTag(QStringLiteral("radialGradient"));
    out.attribute(QStringLiteral("id"), written.assignId(paint));
    out.attribute(QStringLiteral("gradientUnits"), unitsText(gradient.isBoundingBoxUnits()));
    out.attribute(QStringLiteral("cx"), SvgNumberFormat::format(centre.x()));
    out.attribute(QStringLiteral("cy"), SvgNumberFormat::format(centre.y()));
    out.attribute(QStringLiteral("fx"), SvgNumberFormat::format(focus.x()));
    out.attribute(QStringLiteral("fy"), SvgNumberFormat::format(focus.y()));
    // The radius the canvas paints with: the distance of the two points,
    // at least the least radius.
    out.attribute(QStringLiteral("r"), numberText(gradient.getRadius()));
    writeGradientFrame(gradient, out);
    writeGradientBody(gradient, out);
    out.endTag();
}

void SvgPaintWriter::writeGradientFrame(const GradientPaintAgent &gradient, XmlSerializer &out)
{
    // Identity is what SVG assumes when the attribute is absent.
    if (!gradient.getTransform().isIdentity())
        out.attribute(QStringLiteral("gradientTransform"), TransformFormatter::format(gradient.getTransform()));
}

void SvgPaintWriter::writeGradientBody(const GradientPaintAgent &gradient, XmlSerializer &out)
{
    const QString spread = spreadText(gradient.getCycleMethod());
    if (!spread.isEmpty())
        out.attribute(QStringLiteral("spreadMethod"), spread);
    // SVG interpolates gradient colours in sRGB by default, so only the linear case has to be
    // stated.
    if (!gradient.isSRGB())
        out.attribute(QStringLiteral("color-interpolation"), QStringLiteral("linearRGB"));
    const QList<QColor> &colours = gradient.getColors();
    const QList<float> &fractions = gradient.getFractions();
    // The colours drive the loop: a colour past the end of the fractions gets a stop without an
    // offset, and surplus fractions are ignored. A fraction of 0.25 is written as "25.0%"; 0.12345
    // becomes 12.345 and is cut to "12.3%".
    for (qsizetype i = 0; i < colours.size(); ++i) {
        out.startTag(QStringLiteral("stop"));
        SvgAttributeWriter::writeColor(1.0, colours[i], QStringLiteral("stop-opacity"), QStringLiteral("stop-color"),
                                       out);
        // The percentage as the single-precision product gives it.
        if (i < fractions.size())
            out.attribute(QStringLiteral("offset"), SvgNumberFormat::format(double(fractions[i] * 100.0f)) + u'%');
        out.endTag();
    }
}

void SvgPaintWriter::writePattern(const PaintAgentPtr &paint, const XPatternPaintAgent &pattern,
                                  const SvgElementOutput &elements, WrittenMap &written, XmlSerializer &out)
{
    // Recorded first: content that shows this pattern again refers to it
    // rather than writing it a second time.
    const QString id = written.assignId(paint);
    // Must run before the "pattern" tag is opened, or the content's own definitions would land
    // among the painted content of the tile.
    const XComponentPtr &content = pattern.getContent();
    if (content)
        elements.writeDefs(content, written, out);
    out.startTag(QStringLiteral("pattern"));
    out.attribute(QStringLiteral("id"), id);
    out.attribute(QStringLiteral("patternUnits"), unitsText(pattern.isTileBoundingBox()));
    // The content's units are independent of the tile's. User space is SVG's default for them, so
    // only bounding-box units are written.
    if (pattern.isContentBoundingBox())
        out.attribute(QStringLiteral("patternContentUnits"), BOUNDING_BOX);
    out.attribute(QStringLiteral("shape-rendering"), QStringLiteral("geometricPrecision"));
    const QRectF &tile = pattern.getBounds();
    // The tile goes through tileText, not the cutting number format, because an error in its size
    // adds up with every repeat: a width of 0.33333 stays whole, where the cut would make it
    // 0.333.
    out.attribute(QStringLiteral("x"), tileText(tile.x()));
    out.attribute(QStringLiteral("y"), tileText(tile.y()));
    out.attribute(QStringLiteral("width"), tileText(tile.width()));
    out.attribute(QStringLiteral("height"), tileText(tile.height()));
    if (!pattern.getTransform().isIdentity())
        out.attribute(QStringLiteral("patternTransform"), TransformFormatter::format(pattern.getTransform()));
    // SVG paints in document order, so the background has to come before the content to lie
    // beneath it. The explicit "none" keeps an inherited outline off the tile's edge.
    if (pattern.getBackground().isValid()) {
        out.startTag(QStringLiteral("rect"));
        out.attribute(QStringLiteral("stroke"), QStringLiteral("none"));
        SvgAttributeWriter::writeColor(1.0, pattern.getBackground(), QStringLiteral("fill-opacity"),
                                       QStringLiteral("fill"), out);
        out.attribute(QStringLiteral("width"), SvgNumberFormat::format(tile.width()));
        out.attribute(QStringLiteral("height"), SvgNumberFormat::format(tile.height()));
        out.endTag();
    }
    // With no content the pattern is still written, holding at most its background, so references
    // to its id find an element.
    if (content)
        elements.writeElement(content, written, out);
    out.endTag();
}

void SvgPaintWriter::writeTexture(const PaintAgentPtr &paint, const ImagePaintAgent &texture, WrittenMap &written,
                                  XmlSerializer &out)
{
    const QString &file = texture.getImageFile();
    // Returns before an id is assigned, so a texture without a file is not recorded as written.
    if (file.isEmpty())
        return;
    // Set before it is known whether the texture holds an image, so a file that gives none sets
    // the option too.
    written.setOption(WrittenMap::HAS_IMAGE_SVG_OUT_KEY);
    // The tile is the image's size once the texture holds the image.
    const bool hasImage = texture.getPaint().style() == Qt::TexturePattern;
    const QSizeF size = texture.getAnchorRect().size();
    out.startTag(QStringLiteral("pattern"));
    out.attribute(QStringLiteral("id"), written.assignId(paint));
    // Tile and content are both in user space, so the picture keeps its size whatever the bounds
    // of the shape it fills.
    out.attribute(QStringLiteral("patternUnits"), USER_SPACE);
    out.attribute(QStringLiteral("patternContentUnits"), USER_SPACE);
    out.attribute(QStringLiteral("image-rendering"), QStringLiteral("auto"));
    out.attribute(QStringLiteral("width"), NumberText::toString(size.width()));
    out.attribute(QStringLiteral("height"), NumberText::toString(size.height()));
    // The local path, not the file text as kept in the texture, is the key by which
    // writeTextureImage recognises a file it has written.
    if (hasImage)
        writeTextureImage(ImageRegistry::localPath(file), size, written, out);
    out.endTag();
}

void SvgPaintWriter::writeTextureImage(const QString &path, const QSizeF &size, WrittenMap &written,
                                       XmlSerializer &out)
{
    // An empty text means no image has been written for this path. Otherwise the "use" shows the
    // first image, which brings its own width and height, so size is not needed.
    const QString imageId = written.getText(path);
    if (!imageId.isEmpty()) {
        out.startTag(QStringLiteral("use"));
        out.attribute(DocumentNamespaces::XLINK, QStringLiteral("href"), u'#' + imageId);
        out.endTag();
        return;
    }
    // The image is not a paint, so it takes a bare id here and is recorded by path below.
    const QString id = written.takeId();
    out.startTag(QStringLiteral("image"));
    out.attribute(QStringLiteral("id"), id);
    out.attribute(QStringLiteral("width"), NumberText::toString(size.width()));
    out.attribute(QStringLiteral("height"), NumberText::toString(size.height()));
    if (DocumentArchiveIO::isReferenceMediaByUrl()) {
        out.attribute(DocumentNamespaces::XLINK, QStringLiteral("href"), SvgMediaReference::fileUrl(path));
    } else {
        // The one name returned here goes into both the reference and the loader call, so the two
        // point to the same file.
        const QString name = DocumentArchiveIO::addComponentFile(path);
        // The loader script sets the same reference; without script the
        // file beside the output is shown all the same.
        out.attribute(DocumentNamespaces::XLINK, QStringLiteral("href"), SvgMediaReference::relativeUrl(name));
        out.attribute(QStringLiteral("onload"), SvgMediaReference::onloadCall(id, name));
    }
    out.endTag();
    // Without this entry the next texture of the same file would write the whole image again
    // instead of a "use".
    written.putText(path, id);
}
