/*
 * Orders elements by depth, comparing instead of subtracting so that far-apart depths cannot
 * overflow; the pointers must not be null.
 */
#include "page/LayerComparator.h"

#include "xcomponent/XComponent.h"

#include <algorithm>

int LayerComparator::compare(const XComponentPtr &a, const XComponentPtr &b)
{
    const int la = a->getDepth();
    const int lb = b->getDepth();
    return la < lb ? -1 : (la > lb ? 1 : 0);
}

void LayerComparator::sortElements(XComponentList &elements)
{
    std::stable_sort(elements.begin(), elements.end(), LayerComparator());
}
