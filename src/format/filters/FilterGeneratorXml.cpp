/*
 * Supplies the default behaviour of the primitives' forms and the attribute helpers they share. A
 * write first calls a prepare method, before the filter element opens, and then writeXml or
 * writeSvg inside it. A reader copies the attributes while the parser is on the start tag, moves
 * over the content and fills the primitive from the copies.
 */
#include "format/filters/FilterGeneratorXml.h"

#include "format/ReadContext.h"
#include "format/SkipElementHandler.h"
#include "format/XmlPullParser.h"
#include "format/XmlSerializer.h"
#include "format/filters/PrimitiveAttributes.h"

// The generator must not be null: the accessors dereference it without a check.
FilterGeneratorXml::FilterGeneratorXml(FilterGeneratorPtr generator) : m_generator(std::move(generator))
{
}

FilterGeneratorXml::~FilterGeneratorXml() = default;

void FilterGeneratorXml::prepareDocumentWrite(const FilterParam &primitive, WrittenMap &written,
                                              XmlSerializer &out) const
{
    Q_UNUSED(primitive);
    Q_UNUSED(written);
    Q_UNUSED(out);
}

void FilterGeneratorXml::prepareSvgWrite(const FilterParam &primitive, const SvgElementOutput &elements,
                                         WrittenMap &written, XmlSerializer &out) const
{
    Q_UNUSED(primitive);
    Q_UNUSED(elements);
    Q_UNUSED(written);
    Q_UNUSED(out);
}

void FilterGeneratorXml::writeXml(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    // A virtual call, so a kind that overrides only writeSvg, as FeImageGenXml does, gets the same
    // element in both forms.
    writeSvg(primitive, written, out);
}

void FilterGeneratorXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    Q_UNUSED(written);
    out.startTag(getElementName());
    // A kind with fewer than two inputs writes no "in2", even if the primitive holds one.
    writeInputs(primitive, out, generator().getInputCount() >= 2);
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    out.endTag();
}

FilterParamPtr FilterGeneratorXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    Q_UNUSED(readerMap);
    Q_UNUSED(parser);
    return nullptr;
}

// The copies stay usable once the parser has moved on, which lets a reader skip the content before
// it uses them. Repeated names are all kept.
FilterGeneratorXml::AttributeList FilterGeneratorXml::readAttributes(const XmlPullParser &parser)
{
    AttributeList attributes;
    const int count = parser.getAttributeCount();
    attributes.reserve(count);
    for (int i = 0; i < count; ++i)
        attributes.append({parser.getAttributeName(i), parser.getAttributeValue(i)});
    return attributes;
}

QString FilterGeneratorXml::attributeValue(const AttributeList &attributes, const QString &name)
{
    for (const auto &[key, value] : attributes) {
        if (key == name)
            return value;
    }
    return QString();
}

void FilterGeneratorXml::readCommonAttributes(const AttributeList &attributes, FilterParam &primitive, bool readsIn2)
{
    const QString in = attributeValue(attributes, QStringLiteral("in"));
    // Tests for null, not for empty: an absent attribute leaves the primitive's value alone, while
    // an empty but non-null text is still set.
    if (!in.isNull())
        primitive.setIn(in);
    if (readsIn2) {
        const QString in2 = attributeValue(attributes, QStringLiteral("in2"));
        if (!in2.isNull())
            primitive.setIn2(in2);
    }
    // Passed on without a null test, so an absent attribute reaches setResult as a null text.
    primitive.setResult(attributeValue(attributes, QStringLiteral("result")));
    const QString desc = attributeValue(attributes, QStringLiteral("desc"));
    if (!desc.isNull())
        primitive.setDesc(desc);
}

std::optional<double> FilterGeneratorXml::readDouble(ReadContext &readerMap, const AttributeList &attributes,
                                                     const QString &name)
{
    return PrimitiveAttributes::toDouble(readerMap, name, attributeValue(attributes, name));
}

void FilterGeneratorXml::skipContent(ReadContext &readerMap, XmlPullParser &parser)
{
    SkipElementHandler::getInstance().handle(readerMap, parser);
}

void FilterGeneratorXml::readChildren(XmlPullParser &parser, const std::function<void()> &onStartTag)
{
    // Both are taken before the loop because the parser's position changes in it. For an element
    // at depth 3, a nested one of the same name ends at depth 4 and does not stop the loop.
    const QString name = parser.getName();
    const int depth = parser.getDepth();
    for (;;) {
        const XmlPullParser::EventType event = parser.next();
        if (event == XmlPullParser::END_DOCUMENT)
            return;
        if (event == XmlPullParser::END_TAG && parser.getDepth() == depth && parser.getName() == name)
            return;
        // The callback may read on, but not past this element's own end tag: the loop would then
        // miss its stop and run into what follows.
        if (event == XmlPullParser::START_TAG)
            onStartTag();
    }
}

void FilterGeneratorXml::writeInputs(const FilterParam &primitive, XmlSerializer &out, bool writesIn2)
{
    if (!primitive.getIn().isEmpty())
        out.attribute(QStringLiteral("in"), primitive.getIn());
    if (writesIn2 && !primitive.getIn2().isEmpty())
        out.attribute(QStringLiteral("in2"), primitive.getIn2());
}

void FilterGeneratorXml::writeDesc(const FilterParam &primitive, XmlSerializer &out)
{
    if (!primitive.getDesc().isEmpty())
        out.attribute(QStringLiteral("desc"), primitive.getDesc());
}
