#include "format/filters/FeImageGenXml.h"

#include "export/SvgElementOutput.h"
#include "filter/FeImageGen.h"
#include "filter/FeImageParam.h"
#include "format/DefineWriter.h"
#include "format/DocumentNamespaces.h"
#include "format/ReadContext.h"
#include "format/WrittenMap.h"
#include "format/XObjectWriter.h"
#include "format/XmlSerializer.h"
#include "format/filters/FeImageResolution.h"
#include "xcomponent/XComponent.h"

FeImageGenXml::FeImageGenXml() : FilterGeneratorXml(std::make_shared<FeImageGen>())
{
}

bool FeImageGenXml::writesElementFirst(const XComponentPtr &element, WrittenMap &written)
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

void FeImageGenXml::prepareDocumentWrite(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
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

void FeImageGenXml::prepareSvgWrite(const FilterParam &primitive, const SvgElementOutput &elements,
                                    WrittenMap &written, XmlSerializer &out) const
{
    const auto *image = dynamic_cast<const FeImageParam *>(&primitive);
    if (!image || !writesElementFirst(image->getElement(), written))
        return;
    const XComponentPtr &element = image->getElement();
    const WrittenMap::UnderWay underWay(written, element);
    out.startTag(QStringLiteral("defs"));
    // What the element refers to (its paints, clip path, filter), then the
    // element.
    elements.writeDefs(element, written, out);
    elements.writeElement(element, written, out);
    out.endTag();
    out.lineBreak();
    // Recorded when the element's writer has not done so itself.
    written.assignId(element);
}

void FeImageGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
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

FilterParamPtr FeImageGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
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
