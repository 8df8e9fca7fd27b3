/*
 * Flattens two lists of the property map into one. Drawable children come first, even when an
 * element from the page list stood earlier in the document.
 */
#include "format/ContainedElements.h"

#include "format/ContainerHandler.h"

XComponentList ContainedElements::of(const PropertyMap &properties)
{
    XComponentList elements;
    if (const ValueListPtr list = properties.list(ContainerHandler::OBJECT_LIST_KEY)) {
        for (const ReadValue &entry : *list)
            append(entry, elements);
    }
    if (const ValueListPtr pages = properties.list(ContainerHandler::PAGE_LIST_KEY)) {
        for (const ReadValue &entry : *pages) {
            // Pages are left out here. Without this test append would also take an entry that is a
            // single element.
            if (entry.list())
                append(entry, elements);
        }
    }
    return elements;
}

void ContainedElements::append(const ReadValue &entry, XComponentList &elements)
{
    if (const XComponentPtr element = entry.element()) {
        elements.append(element);
        return;
    }
    if (const ValueListPtr list = entry.list()) {
        // Goes one level deep: only direct members are tested, and those that are no element are
        // dropped.
        for (const ReadValue &member : *list) {
            if (const XComponentPtr element = member.element())
                elements.append(element);
        }
    }
}
