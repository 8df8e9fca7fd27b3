#pragma once

#include "xcomponent/XComponentPtr.h"

// The reading order of "Align into a Grid": an object whose bounds' centre
// (integer halves) is higher comes first; otherwise the one whose centre
// is further left, even when it is lower. Equal bounds compare equal.
//
// That is no strict order (a lower object left of a higher one comes
// before it either way round), so the library sorts, which need one, must
// not be given it: sort() is a stable merge sort that looks only at the
// sign of compare() and terminates whatever the answers.
class GridOrderComparator
{
public:
    GridOrderComparator() = delete;

    // -1, 0 or 1, on the bounds with the 4-unit minimum.
    static int compare(XComponent &a, XComponent &b);
    // Sorts the list in place; a permutation of it in any case.
    static void sort(XComponentList &list);
};
