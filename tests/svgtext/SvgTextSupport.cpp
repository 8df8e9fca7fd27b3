/*
 * Builds small text elements and pages for the SVG text tests and turns them into SVG strings the
 * tests can search. An element can go through its registered writer alone, inside a minimal root,
 * or a page can go through the full exporter. In the first way one WrittenMap is shared by the
 * definitions and the element, so that references and ids agree.
 */
#include "SvgTextSupport.h"

#include "export/SvgDocumentExporter.h"
#include "export/SvgElementWriterRegistry.h"
#include "format/DocumentNamespaces.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "page/PresentationModel.h"

namespace svgtext {

std::shared_ptr<XText> plainText(const QString &text, float points)
{
    auto element = std::make_shared<XText>();
    element->setFont(false, TextFont(kFamily, false, false, points));
    element->setText(text);
    return element;
}

SlideModelPtr pageOf(const QSize &size, const XComponentList &elements)
{
    auto page = std::make_shared<SlideModel>(size);
    page->setBorderPaint(nullptr);
    page->setBackgroundColor(Qt::white);
    for (const XComponentPtr &element : elements)
        page->addObject(element);
    return page;
}

QString writtenElement(const XComponentPtr &element, int definitions)
{
    QString text;
    XmlSerializer out(&text);
    out.startTag(QStringLiteral("svg"));
    out.defaultNamespace(DocumentNamespaces::SVG);
    out.namespaceDeclaration(DocumentNamespaces::XLINK, QStringLiteral("xlink"));
    out.namespaceDeclaration(DocumentNamespaces::ZDQ, QStringLiteral("zdq"));
    // One map serves all passes: it remembers what is already written, which is how a second round
    // of definitions can add nothing.
    WrittenMap written;
    const SvgElementWriterRegistry &writers = SvgElementWriterRegistry::instance();
    out.startTag(QStringLiteral("defs"));
    for (int i = 0; i < definitions; ++i)
        writers.writeDefs(element, written, out);
    out.endTag();
    writers.writeElement(element, written, out);
    out.endTag();
    out.endDocument();
    return text;
}

QString exportedPage(const SlideModelPtr &page)
{
    const PresentationModel presentation(page);
    QString text;
    SvgDocumentExporter exporter(&text);
    exporter.writeDocument(presentation);
    exporter.finish();
    return text;
}

QString firstTextElement(const QString &document)
{
    const qsizetype from = document.indexOf(QStringLiteral("<text"));
    const qsizetype to = document.indexOf(QStringLiteral("</text>"), from);
    // Both searches are checked together, since the second one starts from an unusable position
    // when the first finds nothing. The 7 below is the length of "</text>", so the end tag is part
    // of the result.
    if (from < 0 || to < 0)
        return QString();
    return document.mid(from, to + 7 - from);
}

} // namespace svgtext
