#include "format/filters/FilterDefinitionXml.h"

#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "format/filters/FilterFactoryXml.h"
#include "util/NumberFormatter.h"

namespace {

// The form of primitive's kind; null for none and for a kind without one
// (such a primitive is not written).
FilterGeneratorXmlPtr formOf(const FilterParamPtr &primitive)
{
    return primitive ? FilterFactoryXml::getXmlFor(*primitive) : FilterGeneratorXmlPtr();
}

} // namespace

void FilterDefinitionXml::writeXml(const std::shared_ptr<FilterDefinition> &filter, WrittenMap &written,
                                   XmlSerializer &out)
{
    if (!filter || written.isWritten(filter))
        return;
    // Recorded before anything it refers to is written: an image primitive
    // may show an element whose own filter is this one.
    written.assignId(filter);
    for (const FilterParamPtr &primitive : filter->getPrimitives()) {
        if (const FilterGeneratorXmlPtr form = formOf(primitive))
            form->prepareDocumentWrite(*primitive, written, out);
    }
    writeStartTag(filter, written, out);
    for (const FilterParamPtr &primitive : filter->getPrimitives()) {
        if (const FilterGeneratorXmlPtr form = formOf(primitive))
            form->writeXml(*primitive, written, out);
    }
    out.endTag();
}

void FilterDefinitionXml::writeSvg(const std::shared_ptr<FilterDefinition> &filter, const SvgElementOutput &elements,
                                   WrittenMap &written, XmlSerializer &out)
{
    if (!filter || written.isWritten(filter))
        return;
    // Recorded first, as in writeXml.
    written.assignId(filter);
    const QList<FilterParamPtr> flat = FilterDefinition::flattenPrimitives(filter->getPrimitives());
    for (const FilterParamPtr &primitive : flat) {
        if (const FilterGeneratorXmlPtr form = formOf(primitive))
            form->prepareSvgWrite(*primitive, elements, written, out);
    }
    writeStartTag(filter, written, out);
    for (const FilterParamPtr &primitive : flat) {
        if (const FilterGeneratorXmlPtr form = formOf(primitive))
            form->writeSvg(*primitive, written, out);
    }
    out.endTag();
}

// "id", "desc" (when set), "filterUnits" (user space only), "x", "y",
// "width", "height" and "filterRes" (when both are above 0: "0 0" would
// switch the filter off in SVG).
void FilterDefinitionXml::writeStartTag(const std::shared_ptr<FilterDefinition> &filter, WrittenMap &written,
                                        XmlSerializer &out)
{
    // The id it was recorded under when its writing began.
    const QString id = written.assignId(filter);
    out.startTag(QStringLiteral("filter"));
    out.attribute(QStringLiteral("id"), id);
    if (!filter->getDesc().isEmpty())
        out.attribute(QStringLiteral("desc"), filter->getDesc());
    if (!filter->isObjectBoundingBoxUnits())
        out.attribute(QStringLiteral("filterUnits"), QStringLiteral("userSpaceOnUse"));
    const QRectF &region = filter->getFilterRegionRect();
    out.attribute(QStringLiteral("x"), regionNumberText(region.x()));
    out.attribute(QStringLiteral("y"), regionNumberText(region.y()));
    out.attribute(QStringLiteral("width"), regionNumberText(region.width()));
    out.attribute(QStringLiteral("height"), regionNumberText(region.height()));
    if (filter->getFilterResX() > 0 && filter->getFilterResY() > 0) {
        out.attribute(QStringLiteral("filterRes"), XmlSerializer::integerText(filter->getFilterResX()) + u' '
                                                       + XmlSerializer::integerText(filter->getFilterResY()));
    }
}

QString FilterDefinitionXml::regionNumberText(double value)
{
    NumberFormatter formatter(QLocale::c());
    formatter.setGroupingUsed(false);
    formatter.setMaximumFractionDigits(3);
    const QString text = formatter.format(value);
    // A small negative value that rounds away keeps no sign.
    return text == u"-0" ? QStringLiteral("0") : text;
}
