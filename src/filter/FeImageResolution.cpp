/*
 * Finishes the image primitives of a read. Each one waits in the context's delayed objects until
 * resolve looks up its reference. finishRead then collects these primitives, binds their elements
 * once more and drops filter results made too early, so it has to run after they are resolved.
 */
#include "filter/FeImageResolution.h"

#include "format/ReadContext.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponent.h"

#include <QSet>

namespace {

void dropRenderings(const XComponentPtr &element, QSet<const XComponent *> &seen)
{
    if (!element || seen.contains(element.get()))
        return;
    // Marked before descending, so elements that show each other do not recurse without end.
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

} // namespace

void FeImageResolution::resolve(ReadContext &context)
{
    if (m_done || !m_primitive)
        return;
    // Set before the attempt, so a reference that fails is neither tried again nor warned about
    // twice.
    m_done = true;
    if (!m_primitive->resolve(context))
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
        // Repeats the choice between strong and weak, which depends on the filters, children and
        // paints the elements have at that moment. The local pointer keeps the element alive while
        // setElement clears both bindings.
        if (const XComponentPtr element = primitive->getElement())
            primitive->setElement(element);
    }
    // Shared by both loops below, so an element reached from a primitive and from a page is
    // handled once.
    QSet<const XComponent *> seen;
    // Shown elements are visited on their own because one that only a definition holds is on no
    // page.
    for (const FeImageParamPtr &primitive : primitives)
        dropRenderings(primitive->getElement(), seen);
    for (const SlideModelPtr &page : presentation.getPages()) {
        if (!page)
            continue;
        for (const XComponentPtr &element : page->getElements())
            dropRenderings(element, seen);
    }
}
