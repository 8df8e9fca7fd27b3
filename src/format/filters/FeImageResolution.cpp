#include "format/filters/FeImageResolution.h"

#include "format/DelayedObject.h"
#include "format/DocumentBaseResolver.h"
#include "format/ReadContext.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponent.h"

#include <QSet>

namespace {

void dropRenderings(const XComponentPtr &element, QSet<const XComponent *> &seen)
{
    if (!element || seen.contains(element.get()))
        return;
    seen.insert(element.get());
    if (element->getFilter()) {
        element->clearFilterResult();
        const QList<FilterParamPtr> chain = FilterDefinition::flattenPrimitives(element->getFilter()->getPrimitives());
        for (const FilterParamPtr &primitive : chain) {
            if (const auto *image = dynamic_cast<const FeImageParam *>(primitive.get()))
                dropRenderings(image->getElement(), seen);
        }
    }
    for (const XComponentPtr &child : element->getChildren())
        dropRenderings(child, seen);
}

// Binds the primitive's reference to what the read holds under its id, once
// the whole document has been read: an element is bound (true); anything
// else, and every reference outside the document (a file, a URL, a data
// URI), leaves the primitive unresolved (false). Nothing is loaded.
bool bindReference(FeImageParam &primitive, ReadContext &readerContext)
{
    // Only a reference into the document itself names an element; the
    // resolver answers a local path for file references, which is never
    // followed here.
    const QString &href = primitive.getHref();
    if (!href.trimmed().startsWith(u'#'))
        return false;
    const DocumentBaseResolver::Resolution found = DocumentBaseResolver::resolve(readerContext, href);
    if (found.kind != DocumentBaseResolver::Resolution::Object)
        return false;
    XComponentPtr bound = found.object.element();
    // A reference to a "use" element shows the copy that replaces it.
    if (const auto placeholder = std::dynamic_pointer_cast<DelayedObject>(bound)) {
        placeholder->resolve(readerContext);
        bound = placeholder->getResolvedObject();
    }
    if (!bound)
        return false;
    primitive.setElement(bound);
    return true;
}

} // namespace

void FeImageResolution::resolve(ReadContext &context)
{
    if (m_done || !m_primitive)
        return;
    m_done = true;
    if (!bindReference(*m_primitive, context))
        context.warn(QStringLiteral("The image primitive's reference \"%1\" names no element of the document; "
                                    "it passes its input on")
                         .arg(m_primitive->getHref()));
}

void FeImageResolution::finishRead(ReadContext &context, const PresentationModel &presentation)
{
    const ValueListPtr delayed = context.delayedObjects();
    if (!delayed)
        return;
    QList<FeImageParamPtr> primitives;
    for (const ReadValue &entry : *delayed) {
        const auto resolution = std::dynamic_pointer_cast<FeImageResolution>(entry.delayable());
        if (resolution && resolution->primitive())
            primitives.append(resolution->primitive());
    }
    if (primitives.isEmpty())
        return;
    for (const FeImageParamPtr &primitive : primitives) {
        if (const XComponentPtr element = primitive->getElement())
            primitive->setElement(element);
    }
    QSet<const XComponent *> seen;
    for (const FeImageParamPtr &primitive : primitives)
        dropRenderings(primitive->getElement(), seen);
    for (const SlideModelPtr &page : presentation.getPages()) {
        if (!page)
            continue;
        for (const XComponentPtr &element : page->getElements())
            dropRenderings(element, seen);
    }
}
