#include "format/filters/ComponentTransferGenXml.h"

#include "filter/ComponentTransferGen.h"
#include "filter/ComponentTransferParam.h"
#include "format/XmlPullParser.h"
#include "format/XmlSerializer.h"
#include "format/filters/TransferFunctionParser.h"

namespace {

const QString RED = QStringLiteral("feFuncR");
const QString GREEN = QStringLiteral("feFuncG");
const QString BLUE = QStringLiteral("feFuncB");
const QString ALPHA = QStringLiteral("feFuncA");

} // namespace

ComponentTransferGenXml::ComponentTransferGenXml() : FilterGeneratorXml(std::make_shared<ComponentTransferGen>())
{
}

// "in" (when set), "result", "desc", then one child for each function that
// is not the identity, red, green, blue, alpha. Four identities are written
// without children, so that a later primitive reading the result still finds
// it after a reload.
void ComponentTransferGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *transfer = dynamic_cast<const ComponentTransferParam *>(&primitive);
    if (!transfer) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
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
FilterParamPtr ComponentTransferGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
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
