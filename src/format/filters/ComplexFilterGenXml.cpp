/*
 * Handles a filter primitive that is made of other primitives by passing each step on to the forms
 * of the inner ones. The two prepare methods and the two write methods share one loop,
 * forEachInner, so they visit the same primitives in the same order. The caller's map of written
 * items and serializer are handed through unchanged, so all inner primitives work on the same
 * state. Reading takes the other way and is left to AppendFilterHandler.
 */
#include "format/filters/ComplexFilterGenXml.h"

#include "filter/ComplexFilterGen.h"
#include "filter/ComplexFilterParam.h"
#include "format/AppendFilterHandler.h"
#include "format/XmlSerializer.h"
#include "format/filters/FilterFactoryXml.h"

namespace {

// Calls visit with each inner primitive of the compound, in order, and the
// form of its kind; primitives without one are passed over.
template <typename Visit>
void forEachInner(const ComplexFilterParam &compound, Visit visit)
{
    // The list may hold null entries; they are skipped before the dereference in the factory
    // lookup.
    for (const FilterParamPtr &inner : compound.getPrimitives()) {
        if (!inner)
            continue;
        if (const FilterGeneratorXmlPtr form = FilterFactoryXml::getXmlFor(*inner))
            visit(*form, *inner);
    }
}

} // namespace

ComplexFilterGenXml::ComplexFilterGenXml() : FilterGeneratorXml(std::make_shared<ComplexFilterGen>())
{
}

// Another type of primitive is ignored here without falling back to the base class, as in the
// other write methods of this class.
void ComplexFilterGenXml::prepareDocumentWrite(const FilterParam &primitive, WrittenMap &written,
                                               XmlSerializer &out) const
{
    const auto *compound = dynamic_cast<const ComplexFilterParam *>(&primitive);
    if (!compound)
        return;
    forEachInner(*compound, [&](const FilterGeneratorXml &form, const FilterParam &inner) {
        form.prepareDocumentWrite(inner, written, out);
    });
}

void ComplexFilterGenXml::prepareSvgWrite(const FilterParam &primitive, const SvgElementOutput &elements,
                                          WrittenMap &written, XmlSerializer &out) const
{
    const auto *compound = dynamic_cast<const ComplexFilterParam *>(&primitive);
    if (!compound)
        return;
    forEachInner(*compound, [&](const FilterGeneratorXml &form, const FilterParam &inner) {
        form.prepareSvgWrite(inner, elements, written, out);
    });
}

// The compound's own result and description are not written here; only what the inner forms put
// out appears.
void ComplexFilterGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *compound = dynamic_cast<const ComplexFilterParam *>(&primitive);
    if (!compound)
        return;
    forEachInner(*compound, [&](const FilterGeneratorXml &form, const FilterParam &inner) {
        form.writeSvg(inner, written, out);
    });
}

void ComplexFilterGenXml::writeXml(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *compound = dynamic_cast<const ComplexFilterParam *>(&primitive);
    // Tested before the start tag, so an empty compound leaves no empty element. The test counts
    // list entries, not forms: a compound whose inner primitives all lack a form still gets its
    // element.
    if (!compound || compound->getPrimitives().isEmpty())
        return;
    out.startTag(getElementName());
    writeDesc(primitive, out);
    forEachInner(*compound, [&](const FilterGeneratorXml &form, const FilterParam &inner) {
        form.writeXml(inner, written, out);
    });
    out.endTag();
}

FilterParamPtr ComplexFilterGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const ReadValue read = AppendFilterHandler::instance()->handle(readerMap, parser);
    // Points into read, so the shared pointer is copied out before read goes out of scope; a
    // result of another kind gives null.
    const FilterParamPtr *compound = read.get<FilterParamPtr>();
    return compound ? *compound : nullptr;
}
