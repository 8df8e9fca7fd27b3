#include "SvgTextSupport.h"

#include "export/SvgDocumentExporter.h"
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
    if (from < 0 || to < 0)
        return QString();
    return document.mid(from, to + 7 - from);
}

} // namespace svgtext
