#include "format/filters/MergeGenXml.h"

#include "filter/MergeGen.h"
#include "filter/MergeParam.h"
#include "format/XmlPullParser.h"
#include "format/XmlSerializer.h"

namespace {

const QString MERGE_NODE = QStringLiteral("feMergeNode");

} // namespace

MergeGenXml::MergeGenXml() : FilterGeneratorXml(std::make_shared<MergeGen>())
{
}

// "result", "desc", then one "feMergeNode" with "in" for each input that
// names something; a merge without list has no children.
void MergeGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *merge = dynamic_cast<const MergeParam *>(&primitive);
    if (!merge) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    for (const QString &input : merge->getInputs().value_or(QStringList())) {
        if (input.isEmpty())
            continue;
        out.startTag(MERGE_NODE);
        out.attribute(QStringLiteral("in"), input);
        out.endTag();
    }
    out.endTag();
}

// Each "feMergeNode" up to the end tag adds its "in" (a null text when it
// has none); without nodes there is no primitive.
FilterParamPtr MergeGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    Q_UNUSED(readerMap);
    const AttributeList attributes = readAttributes(parser);
    QStringList inputs;
    readChildren(parser, [&] {
        if (parser.getName() == MERGE_NODE)
            inputs.append(parser.getAttributeValue(QStringLiteral("in")));
    });
    if (inputs.isEmpty())
        return nullptr;
    auto merge = std::make_shared<MergeParam>(inputs);
    readCommonAttributes(attributes, *merge, false);
    return merge;
}
