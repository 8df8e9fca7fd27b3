#include "export/SvgTextWriter.h"

#include "export/SvgAttributeWriter.h"
#include "format/XmlSerializer.h"
#include "xcomponent/XText.h"

void SvgTextWriter::writeRenderingAttributes(const XComponentPtr &element, WrittenMap &written,
                                             XmlSerializer &out) const
{
    Q_UNUSED(written);
    if (const auto *text = dynamic_cast<const XText *>(element.get()))
        SvgAttributeWriter::writeFont(QStringLiteral("px"), text->getPixelFont(), out);
}

QString SvgTextWriter::getElementType() const
{
    return QStringLiteral("xtext");
}

void SvgTextWriter::writeContent(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    Q_UNUSED(written);
    const auto *text = dynamic_cast<const XText *>(element.get());
    if (!text)
        return;
    out.startTag(QStringLiteral("text"));
    out.text(text->getText());
    out.endTag();
}
