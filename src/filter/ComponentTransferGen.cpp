#include "filter/ComponentTransferGen.h"

#include "filter/ComponentTransferParam.h"
#include "filter/TransferFunctionParser.h"
#include "filter/ops/ComponentTransferOp.h"
#include "format/XmlPullParser.h"
#include "format/XmlSerializer.h"

QString ComponentTransferGen::getKind() const
{
    return QStringLiteral("filterByComponentTransfer");
}

FilterImagePtr ComponentTransferGen::createNode(FilterContext &context, const QRect &region,
                                                const FilterParam &primitive, const FilterImagePtr &in2,
                                                const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *transfer = primitiveAs<ComponentTransferParam>(primitive, context);
    if (!transfer || !in)
        return {};
    if (transfer->isIdentity())
        return in;
    return ComponentTransferOp::apply(*in, transfer->getRed(), transfer->getGreen(), transfer->getBlue(),
                                      transfer->getAlpha(), region, context);
}

namespace {

const QString RED = QStringLiteral("feFuncR");
const QString GREEN = QStringLiteral("feFuncG");
const QString BLUE = QStringLiteral("feFuncB");
const QString ALPHA = QStringLiteral("feFuncA");

} // namespace

// "in" (when set), "result", "desc", then one child for each function that
// is not the identity, red, green, blue, alpha. Four identities are written
// without children, so that a later primitive reading the result still finds
// it after a reload.
void ComponentTransferGen::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *transfer = dynamic_cast<const ComponentTransferParam *>(&primitive);
    if (!transfer) {
        FilterGenerator::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, false);
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    const std::pair<const QString &, TransferFunction> functions[] = {
        {RED, transfer->getRed()}, {GREEN, transfer->getGreen()}, {BLUE, transfer->getBlue()},
        {ALPHA, transfer->getAlpha()}};
    for (const auto &[name, function] : functions) {
        if (!function.isIdentity())
            TransferFunctionParser::write(name, function, out);
    }
    out.endTag();
}

// The function children up to the end tag, a later one of a channel
// replacing an earlier one; a channel without one (or with one that cannot
// be read) is the identity, and so is an element without children.
FilterParamPtr ComponentTransferGen::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    auto transfer = std::make_shared<ComponentTransferParam>();
    readCommonAttributes(readAttributes(parser), *transfer, false);
    readChildren(parser, [&] {
        const QString &name = parser.getName();
        if (name != RED && name != GREEN && name != BLUE && name != ALPHA)
            return;
        const TransferFunction function =
            TransferFunctionParser::read(readerMap, parser).value_or(TransferFunction::identity());
        if (name == RED)
            transfer->setRed(function);
        else if (name == GREEN)
            transfer->setGreen(function);
        else if (name == BLUE)
            transfer->setBlue(function);
        else
            transfer->setAlpha(function);
    });
    return transfer;
}
