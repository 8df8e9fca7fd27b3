#include "format/filters/FeImageResolution.h"

#include "format/DelayedObject.h"
#include "format/DocumentBaseResolver.h"
#include "format/ReadContext.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponent.h"

#include <QHash>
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
    bindAgain(primitives, presentation);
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

void FeImageResolution::bindAgain(const QList<FeImageParamPtr> &primitives, const PresentationModel &presentation)
{
    QHash<const FeImageParam *, XComponentPtr> targets;
    for (const FeImageParamPtr &primitive : primitives) {
        if (XComponentPtr element = primitive->getElement()) {
            targets.insert(primitive.get(), std::move(element));
            primitive->setElement(nullptr);
        }
    }
    const auto bind = [&targets](const FeImageParamPtr &primitive) -> XComponentPtr {
        const XComponentPtr element = targets.take(primitive.get());
        if (element)
            primitive->setElement(element);
        return element;
    };
    // From the pages outwards, breadth first: an element reached through an
    // image primitive is bound before the primitives of its own filter, so
    // a binding that closes a loop is one back to an element met earlier
    // (on a page, or held by the binding that reached it) and never the
    // one that holds an element only a definition keeps.
    QList<XComponentPtr> order;
    QSet<const XComponent *> reached;
    const auto reach = [&order, &reached](const XComponentPtr &element) {
        if (element && !reached.contains(element.get())) {
            reached.insert(element.get());
            order.append(element);
        }
    };
    for (const SlideModelPtr &page : presentation.getPages()) {
        if (page) {
            for (const XComponentPtr &element : page->getElements())
                reach(element);
        }
    }
    for (qsizetype next = 0; next < order.size() && !targets.isEmpty(); ++next) {
        const XComponentPtr element = order.at(next);
        for (const XComponentPtr &child : element->getChildren())
            reach(child);
        if (!element->getFilter())
            continue;
        for (const FilterParamPtr &primitive : FilterDefinition::flattenPrimitives(element->getFilter()->getPrimitives())) {
            if (const auto image = std::dynamic_pointer_cast<FeImageParam>(primitive))
                reach(bind(image));
        }
    }
    // Those no page shows, in the order they were read.
    for (const FeImageParamPtr &primitive : primitives)
        bind(primitive);
}
