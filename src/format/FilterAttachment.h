#pragma once

#include "filter/FilterDefinition.h"
#include "xcomponent/XComponentPtr.h"

// Gives an element a filter the document names for it: an empty filter is
// ignored; an element without a filter takes it; one that has a filter
// already (from an appended filter) gets a new filter of the existing
// primitives followed by the new ones. The element is marked filtered and
// its filtered rendering recomputed.
class FilterAttachment
{
public:
    FilterAttachment() = delete;

    // True when the element was given a filter.
    static bool attach(const XComponentPtr &element, const FilterDefinitionPtr &filter);
};
