/*
 * Writes an image's picture and, when it has a stroke paint, a frame over it. The record of
 * written objects maps each file path to the id of its "image" element, which decides between
 * writing the picture and referring to it. How the file is addressed depends on a setting of
 * DocumentArchiveIO, which also collects the files to be stored with the document.
 */
#include "export/SvgImageWriter.h"

#include "export/SvgAttributeWriter.h"
#include "export/SvgMediaReference.h"
#include "fileIO/DocumentArchiveIO.h"
#include "format/DocumentNamespaces.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "util/ImageRegistry.h"
#include "util/NumberText.h"
#include "xcomponent/XImage.h"

namespace {

// Opacities from this value on are written as opaque.
constexpr float OPAQUE_FROM = 0.99f;

void writeImage(XImage &image, const QString &path, const QString &id, XmlSerializer &out)
{
    const QSize size = image.getPixelSize();
    out.startTag(QStringLiteral("image"));
    out.attribute(QStringLiteral("id"), id);
    out.integerAttribute(QStringLiteral("width"), size.width());
    out.integerAttribute(QStringLiteral("height"), size.height());
    // An opacity of 0.5 is written out; 0.995 is left off, and the viewer then takes 1.
    if (image.getOpacity() < OPAQUE_FROM)
        out.attribute(QStringLiteral("opacity"), NumberText::toString(image.getOpacity()));
    if (DocumentArchiveIO::isReferenceMediaByUrl()) {
        out.attribute(DocumentNamespaces::XLINK, QStringLiteral("href"), SvgMediaReference::fileUrl(path));
    } else {
        // Registering the file yields the name it is stored under; the attributes below must all
        // use that name, not the local path.
        const QString name = DocumentArchiveIO::addComponentFile(path);
        out.attribute(DocumentNamespaces::ZDQ, QStringLiteral("source-file"), name);
        out.attribute(QStringLiteral("onload"), SvgMediaReference::onloadCall(id, name));
        // What a viewer without script shows: the file beside the document.
        out.attribute(DocumentNamespaces::XLINK, QStringLiteral("href"), SvgMediaReference::relativeUrl(name));
    }
    out.endTag();
}

} // namespace

void SvgImageWriter::writeRenderingAttributes(const XComponentPtr &element, WrittenMap &written,
                                              XmlSerializer &out) const
{
    Q_UNUSED(element);
    Q_UNUSED(written);
    Q_UNUSED(out);
}

QString SvgImageWriter::getElementType() const
{
    return QStringLiteral("ximage");
}

bool SvgImageWriter::hasFillAttributes() const
{
    return false;
}

void SvgImageWriter::writeContent(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    auto *image = dynamic_cast<XImage *>(element.get());
    if (!image || image->getImageRef().isEmpty())
        return;
    // Set before the file is looked at, so it also holds for an image whose picture turns out to
    // be missing.
    written.setOption(WrittenMap::HAS_IMAGE_SVG_OUT_KEY);
    // Only a local file that gives a picture can be referred to.
    const QString path = ImageRegistry::localPath(image->getImageRef());
    if (path.isEmpty() || !image->getImage())
        return;
    // The key is the resolved local path, so two references that lead to the same path share one
    // picture.
    const QString imageId = written.getText(path);
    if (!imageId.isEmpty()) {
        out.startTag(QStringLiteral("use"));
        out.attribute(DocumentNamespaces::XLINK, QStringLiteral("href"), u'#' + imageId);
        out.endTag();
    } else {
        const QString id = written.takeId();
        writeImage(*image, path, id, out);
        // Recorded under the id just written, so that the next image with this path becomes a
        // "use" of it.
        written.putText(path, id);
    }
    if (image->getStrokePaint()) {
        out.startTag(QStringLiteral("path"));
        // A path without a fill of its own would inherit one, black by default in SVG, and cover
        // the picture. The stroke is not set here, so the frame takes what its ancestors give it.
        out.attribute(QStringLiteral("fill"), QStringLiteral("none"));
        out.attribute(QStringLiteral("d"),
                      SvgAttributeWriter::toPathData(image->getStrokeControl(), image->getShape()));
        out.endTag();
    }
}
