#include "filter/MergeGen.h"

#include "filter/MergeParam.h"
#include "format/XmlPullParser.h"
#include "format/XmlSerializer.h"

QString MergeGen::getKind() const
{
    return QStringLiteral("merge");
}

FilterImagePtr MergeGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                    const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(region);
    Q_UNUSED(in2);
    if (!primitiveAs<MergeParam>(primitive, context))
        return {};
    return in;
}

namespace {

const QString MERGE_NODE = QStringLiteral("feMergeNode");

} // namespace

// "result", "desc", then one "feMergeNode" with "in" for each input that
// names something; a merge without list has no children.
void MergeGen::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *merge = dynamic_cast<const MergeParam *>(&primitive);
    if (!merge) {
        FilterGenerator::writeSvg(primitive, written, out);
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
FilterParamPtr MergeGen::readXml(ReadContext &readerMap, XmlPullParser &parser) const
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
