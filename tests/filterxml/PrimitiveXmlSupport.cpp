/*
 * Turns one primitive into its element text by wrapping it in a filter, writing that filter in the
 * document or the SVG form, and cutting the filter's own tags off again.
 */
#include "PrimitiveXmlSupport.h"

#include "export/SvgElementOutput.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "format/filters/FilterDefinitionXml.h"

namespace {

// Both overrides write nothing, so the text holds only what writeSvg puts out itself.
class NoElementOutput : public SvgElementOutput
{
public:
    void writeElement(const XComponentPtr &, WrittenMap &, XmlSerializer &) const override {}
    void writeDefs(const XComponentPtr &, WrittenMap &, XmlSerializer &) const override {}
};

FilterDefinitionPtr filterHolding(const FilterParamPtr &primitive)
{
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(QStringLiteral("F"));
    filter->setPrimitives({primitive});
    return filter;
}

// text without its "filter" start and end tags.
QString inner(const QString &text)
{
    // Without a '>' indexOf gives -1 and start becomes 0, which yields an empty string; so does a
    // filter without an end tag, where end is -1.
    const qsizetype start = text.indexOf(u'>') + 1;
    const qsizetype end = text.lastIndexOf(QStringLiteral("</filter>"));
    if (start <= 0 || end < start)
        return QString();
    return text.mid(start, end - start);
}

} // namespace

QString primitiveDocumentText(const FilterParamPtr &primitive)
{
    return inner(writeFilterText(filterHolding(primitive)));
}

QString primitiveSvgText(const FilterParamPtr &primitive)
{
    QString text;
    {
        // The inner block ends the serializer's life before text is read.
        XmlSerializer out(&text);
        WrittenMap written;
        FilterDefinitionXml::writeSvg(filterHolding(primitive), NoElementOutput(), written, out);
        out.endDocument();
    }
    return inner(text.trimmed());
}
