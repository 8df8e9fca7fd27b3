#include "filter/ComplexFilterGen.h"

#include "filter/ComplexFilterParam.h"
#include "filter/FilterFactory.h"
#include "format/AppendFilterHandler.h"
#include "format/XmlSerializer.h"

namespace {

// Calls visit with each inner primitive of the compound, in order, and the
// generator of its kind; primitives without one are passed over.
template <typename Visit>
void forEachInner(const ComplexFilterParam &compound, Visit visit)
{
    for (const FilterParamPtr &inner : compound.getPrimitives()) {
        if (!inner)
            continue;
        if (const FilterGeneratorPtr generator = FilterFactory::getGeneratorFor(*inner))
            visit(*generator, *inner);
    }
}

} // namespace

QString ComplexFilterGen::getKind() const
{
    return ComplexFilterParam::kindKey();
}

FilterImagePtr ComplexFilterGen::createNode(FilterContext &context, const QRect &region,
                                            const FilterParam &primitive, const FilterImagePtr &in2,
                                            const FilterImagePtr &in) const
{
    Q_UNUSED(region);
    Q_UNUSED(primitive);
    Q_UNUSED(in2);
    Q_UNUSED(in);
    context.fail(FilterContext::Failure::PrimitiveFailed);
    return {};
}

void ComplexFilterGen::prepareDocumentWrite(const FilterParam &primitive, WrittenMap &written,
                                            XmlSerializer &out) const
{
    const auto *compound = dynamic_cast<const ComplexFilterParam *>(&primitive);
    if (!compound)
        return;
    forEachInner(*compound, [&](const FilterGenerator &generator, const FilterParam &inner) {
        generator.prepareDocumentWrite(inner, written, out);
    });
}

void ComplexFilterGen::prepareSvgWrite(const FilterParam &primitive, const SvgElementOutput &elements,
                                       WrittenMap &written, XmlSerializer &out) const
{
    const auto *compound = dynamic_cast<const ComplexFilterParam *>(&primitive);
    if (!compound)
        return;
    forEachInner(*compound, [&](const FilterGenerator &generator, const FilterParam &inner) {
        generator.prepareSvgWrite(inner, elements, written, out);
    });
}

void ComplexFilterGen::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *compound = dynamic_cast<const ComplexFilterParam *>(&primitive);
    if (!compound)
        return;
    forEachInner(*compound, [&](const FilterGenerator &generator, const FilterParam &inner) {
        generator.writeSvg(inner, written, out);
    });
}

void ComplexFilterGen::writeXml(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *compound = dynamic_cast<const ComplexFilterParam *>(&primitive);
    if (!compound || compound->getPrimitives().isEmpty())
        return;
    out.startTag(getElementName());
    writeDesc(primitive, out);
    forEachInner(*compound, [&](const FilterGenerator &generator, const FilterParam &inner) {
        generator.writeXml(inner, written, out);
    });
    out.endTag();
}

FilterParamPtr ComplexFilterGen::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const ReadValue read = AppendFilterHandler::instance()->handle(readerMap, parser);
    const FilterParamPtr *compound = read.get<FilterParamPtr>();
    return compound ? *compound : nullptr;
}
