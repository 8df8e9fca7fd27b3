#pragma once

#include "xcomponent/XComponentPtr.h"

// Orders elements by their layer number, ascending. Use it with a stable sort
// (sortElements), so elements of one layer keep their relative order.
class LayerComparator
{
public:
    // Negative, zero or positive as a's layer is lower, equal or higher.
    static int compare(const XComponentPtr &a, const XComponentPtr &b);
    // Strict "a before b", for the standard algorithms.
    bool operator()(const XComponentPtr &a, const XComponentPtr &b) const { return compare(a, b) < 0; }

    // Stable sort of the list by layer.
    static void sortElements(XComponentList &elements);
};
