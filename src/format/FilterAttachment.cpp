/*
 * Either shares the given filter with the element or builds a combined copy, then has the element
 * recompute its filtered result.
 */
#include "format/FilterAttachment.h"

#include "xcomponent/XComponent.h"

bool FilterAttachment::attach(const XComponentPtr &element, const FilterDefinitionPtr &filter)
{
    if (!element || !filter || filter->isEmpty())
        return false;
    const FilterDefinitionPtr &existing = element->getFilter();
    // Attaching the same filter again lands here too, so its primitives are not doubled.
    if (!existing || existing == filter) {
        element->setFilter(filter);
    } else {
        // Shared filters are never changed: the element gets a new one.
        const FilterDefinitionPtr combined = existing->copy();
        combined->getPrimitives().append(filter->getPrimitives());
        element->setFilter(combined);
    }
    element->updateFilterResult();
    return true;
}
