#include "action/GridOrderComparator.h"

#include "xcomponent/XComponent.h"

#include <QRect>

namespace {

// Top-down merge of the sorted halves [from, middle) and [middle, to) of
// `list`, through `buffer`; the left element goes first unless it compares
// above the right one, so equal ones keep their order.
void mergeSort(XComponentList &list, XComponentList &buffer, qsizetype from, qsizetype to)
{
    if (to - from < 2)
        return;
    const qsizetype middle = from + (to - from) / 2;
    mergeSort(list, buffer, from, middle);
    mergeSort(list, buffer, middle, to);
    qsizetype left = from;
    qsizetype right = middle;
    qsizetype out = from;
    while (left < middle && right < to) {
        if (GridOrderComparator::compare(*list[left], *list[right]) <= 0)
            buffer[out++] = list[left++];
        else
            buffer[out++] = list[right++];
    }
    while (left < middle)
        buffer[out++] = list[left++];
    while (right < to)
        buffer[out++] = list[right++];
    for (qsizetype index = from; index < to; ++index)
        list[index] = buffer[index];
}

} // namespace

int GridOrderComparator::compare(XComponent &a, XComponent &b)
{
    const QRect ra = a.getHitBounds();
    const QRect rb = b.getHitBounds();
    if (ra == rb)
        return 0;
    // Integer division cuts toward zero, as the centres are meant to.
    const int cyA = ra.y() + ra.height() / 2;
    const int cyB = rb.y() + rb.height() / 2;
    if (cyA < cyB)
        return -1;
    const int cxA = ra.x() + ra.width() / 2;
    const int cxB = rb.x() + rb.width() / 2;
    return cxA >= cxB ? 1 : -1;
}

void GridOrderComparator::sort(XComponentList &list)
{
    XComponentList buffer = list;
    mergeSort(list, buffer, 0, list.size());
}
