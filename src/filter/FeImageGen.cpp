#include "filter/FeImageGen.h"

#include "export/SvgElementOutput.h"
#include "filter/ColorSpace.h"
#include "filter/FeImageParam.h"
#include "filter/FeImageResolution.h"
#include "filter/FilterImageBuilder.h"
#include "filter/FilterImageOps.h"
#include "filter/FilterRecursionGuard.h"
#include "format/DefineWriter.h"
#include "format/DocumentNamespaces.h"
#include "format/ReadContext.h"
#include "format/WrittenMap.h"
#include "format/XObjectWriter.h"
#include "format/XmlSerializer.h"
#include "xcomponent/XComponent.h"

#include <QPainter>

QString FeImageGen::getKind() const
{
    return FeImageParam::kindKey();
}

int FeImageGen::getInputCountFor(const FilterParam &primitive) const
{
    const auto *image = dynamic_cast<const FeImageParam *>(&primitive);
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
    image.fill(Qt::transparent);
    {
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
    const XComponentPtr &element = image->getElement();
    if (!element)
        return in;
    if (FilterRecursionGuard::isActive(element.get())) {
        FilterImageBuilder clear(region, context, FilterImageBuilder::Fill::Transparent);
        return clear.freeze();
    }
    const FilterRecursionGuard::Scope scope(element.get());
    return FilterImageOps::padded(renderElement(*element, context, region), region, context);
}

bool FeImageGen::writesElementFirst(const XComponentPtr &element, WrittenMap &written)
{
    if (!element || written.isWritten(element))
        return false;
    if (written.isUnderWay(element)) {
        // A cycle back to an element whose writing is under way: it is
        // written where it stands, under the id kept for it here.
        written.reserveId(element);
        return false;
    }
    return true;
}

void FeImageGen::prepareDocumentWrite(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *image = dynamic_cast<const FeImageParam *>(&primitive);
    if (!image || !writesElementFirst(image->getElement(), written))
        return;
    const XComponentPtr &element = image->getElement();
    const XObjectWriter &writer = DefineWriter::getWriterForType(element->getTypeName());
    out.startTag(XObjectWriter::DEFINE_ELEMENT);
    // The element's definitions, then the element: while its definitions
    // are written it is under way, so a filter among them that shows it
    // again refers to it by id.
    writer.writeDefinitions(element, written, out);
    writer.writeElement(element, written, out);
    out.endTag();
    out.lineBreak();
}

void FeImageGen::prepareSvgWrite(const FilterParam &primitive, const SvgElementOutput &elements,
                                 WrittenMap &written, XmlSerializer &out) const
{
    const auto *image = dynamic_cast<const FeImageParam *>(&primitive);
    if (!image || !writesElementFirst(image->getElement(), written))
        return;
    const XComponentPtr &element = image->getElement();
    const WrittenMap::UnderWay underWay(written, element);
    out.startTag(QStringLiteral("defs"));
    elements.writeElement(element, written, out);
    out.endTag();
    out.lineBreak();
    // Recorded when the element's writer has not done so itself.
    written.assignId(element);
}

void FeImageGen::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *image = dynamic_cast<const FeImageParam *>(&primitive);
    if (!image || !image->getElement())
        return;
    out.startTag(getElementName());
    out.namespaceDeclaration(DocumentNamespaces::XLINK, QStringLiteral("xlink"));
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    out.attribute(DocumentNamespaces::XLINK, QStringLiteral("href"),
                  u'#' + written.referenceId(image->getElement()));
    out.endTag();
}

FilterParamPtr FeImageGen::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const AttributeList attributes = readAttributes(parser);
    QString href;
    // The parser names "xlink:href" "href" as well: the later one wins.
    for (const auto &[name, value] : attributes) {
        if (name == u"href" || name == u"xlink:href")
            href = value;
    }
    skipContent(readerMap, parser);
    if (href.trimmed().isEmpty())
        return nullptr;
    auto image = std::make_shared<FeImageParam>(href);
    readCommonAttributes(attributes, *image, false);
    readerMap.addDelayed(std::make_shared<FeImageResolution>(image));
    return image;
}
