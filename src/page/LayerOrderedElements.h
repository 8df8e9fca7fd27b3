#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QHash>

class XComponent;

// The element list of a page, kept in ascending layer order as a stable sort
// by layer (LayerComparator) would leave it after every insertion, without
// sorting the whole list: a single element goes in by binary search, a batch
// is sorted on its own and merged once. Beside the list it keeps an index of
// the elements it holds, so that membership is answered without a scan.
//
// The list may also be handed out for editing as it is (editableList); the
// index and the order are then looked at again, once, at the next use. An
// element's layer must not change while it is in the list: take it out,
// change the layer, put it back.
class LayerOrderedElements
{
public:
    const XComponentList &list() const { return m_list; }
    // The list itself, for a caller that changes it directly.
    XComponentList &editableList();
    // Takes the list as it is (its order too).
    void assign(const XComponentList &list);
    void clear();
    qsizetype size() const { return m_list.size(); }

    bool contains(const XComponent *element) const;
    bool contains(const XComponentPtr &element) const { return contains(element.get()); }
    // The first index of the element, -1 when it is not in the list.
    qsizetype indexOf(const XComponentPtr &element) const;

    // As appending the element, then a stable sort by layer.
    void add(const XComponentPtr &element);
    // As appending the elements, then a stable sort by layer.
    void add(const XComponentList &elements);
    // As inserting the element at the index (clamped to 0..size), then a
    // stable sort by layer.
    void insert(qsizetype index, const XComponentPtr &element);
    // As inserting the elements there in their order, then a stable sort.
    void insert(qsizetype index, const XComponentList &elements);
    // Removes the first occurrence; its former index, -1 when none.
    qsizetype remove(const XComponentPtr &element);
    // Removes every occurrence of each element; answers one entry for each
    // occurrence removed, in the order of `elements`.
    XComponentList removeAll(const XComponentList &elements);
    // Puts the element in place of the one at the index, leaving the order
    // as it is.
    void replaceAt(qsizetype index, const XComponentPtr &element);
    // Stable sort by layer.
    void sort();

private:
    // Rebuilds the index and finds out whether the list is in order, when
    // it was edited from outside since.
    void check() const;
    void count(const XComponentPtr &element);
    void uncount(const XComponent *element);
    // Sorts [from, end) on its own and merges it with the ordered part
    // before it and with the ordered part [end, size) after it.
    void mergeRun(qsizetype from, qsizetype end);

    XComponentList m_list;
    // How often each element stands in the list.
    mutable QHash<const XComponent *, int> m_counts;
    // False after the list was handed out for editing.
    mutable bool m_checked = true;
    mutable bool m_ordered = true;
};
