#pragma once

#include "format/PropertyMap.h"
#include "xcomponent/XComponentPtr.h"

// The elements a container element holds, from its property map: its
// drawable children (under "xobject.list"), then the elements of the
// element lists among its page-list entries ("display" and nested inline
// "svg" elements give lists), in document order within each.
class ContainedElements
{
public:
    ContainedElements() = delete;

    static XComponentList of(const PropertyMap &properties);
    // The elements of one entry: an element, or the elements of a list.
    static void append(const ReadValue &entry, XComponentList &elements);
};
