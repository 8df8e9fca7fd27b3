/*
 * Keeps elements sorted by depth, with a count for each beside the list. Two flags steer the work:
 * one says whether the counts and the order are known, the other whether the list is sorted.
 * Operations that rely on them run check() first, which rebuilds both after outside editing, and
 * then change list and counts together. On a sorted list an insertion goes straight to its place;
 * on an unsorted one the list is sorted afterwards.
 */
#include "page/LayerOrderedElements.h"

#include "page/LayerComparator.h"
#include "xcomponent/XComponent.h"

#include <QSet>

#include <algorithm>

namespace {

// Orders an element against a bare layer number, for the searches of one
// layer's run.
struct LayerOf
{
    bool operator()(const XComponentPtr &element, int layer) const { return element->getDepth() < layer; }
    bool operator()(int layer, const XComponentPtr &element) const { return layer < element->getDepth(); }
};

} // namespace

XComponentList &LayerOrderedElements::editableList()
{
    // Cleared when the list is handed out, not when it is changed. Fetch the reference anew for
    // each round of edits: changes through one kept past the next check() go unnoticed.
    m_checked = false;
    return m_list;
}

void LayerOrderedElements::assign(const XComponentList &list)
{
    m_list = list;
    m_checked = false;
}

void LayerOrderedElements::clear()
{
    m_list.clear();
    m_counts.clear();
    m_checked = true;
    m_ordered = true;
}

void LayerOrderedElements::check() const
{
    if (m_checked)
        return;
    m_counts.clear();
    m_counts.reserve(m_list.size());
    for (const XComponentPtr &element : m_list)
        ++m_counts[element.get()];
    m_ordered = std::is_sorted(m_list.cbegin(), m_list.cend(), LayerComparator());
    m_checked = true;
}

void LayerOrderedElements::count(const XComponentPtr &element)
{
    ++m_counts[element.get()];
}

void LayerOrderedElements::uncount(const XComponent *element)
{
    const auto found = m_counts.find(element);
    if (found == m_counts.end())
        return;
    if (--found.value() <= 0)
        m_counts.erase(found);
}

bool LayerOrderedElements::contains(const XComponent *element) const
{
    check();
    return m_counts.contains(element);
}

qsizetype LayerOrderedElements::indexOf(const XComponentPtr &element) const
{
    if (!element || !contains(element))
        return -1;
    // Only the run of equal depth is scanned. If the element's depth was changed in place it may
    // stand outside that run, so the full scan below still finds it.
    if (m_ordered) {
        // Within the run of the element's layer.
        const auto run = std::equal_range(m_list.cbegin(), m_list.cend(), element->getDepth(), LayerOf());
        const auto found = std::find(run.first, run.second, element);
        if (found != run.second)
            return found - m_list.cbegin();
    }
    return m_list.indexOf(element);
}

void LayerOrderedElements::add(const XComponentPtr &element)
{
    check();
    // Must come after check(), whose rebuild counts only what is in the list and would drop this
    // entry.
    count(element);
    if (!m_ordered) {
        m_list.append(element);
        sort();
        return;
    }
    // After the last element of its layer: where a stable sort puts it.
    const auto at = std::upper_bound(m_list.cbegin(), m_list.cend(), element, LayerComparator());
    m_list.insert(at - m_list.cbegin(), element);
}

void LayerOrderedElements::add(const XComponentList &elements)
{
    insert(m_list.size(), elements);
}

void LayerOrderedElements::insert(qsizetype index, const XComponentPtr &element)
{
    check();
    count(element);
    const qsizetype at = std::clamp<qsizetype>(index, 0, m_list.size());
    if (!m_ordered) {
        m_list.insert(at, element);
        sort();
        return;
    }
    // A stable sort keeps the element at its index among the elements of
    // its layer, before the first of the layer or after the last.
    const auto run = std::equal_range(m_list.cbegin(), m_list.cend(), element->getDepth(), LayerOf());
    // With depths 1, 1, 2, 2, 3 an element of depth 2 may stand at 2 to 4: index 0 becomes 2,
    // index 3 stays, index 5 becomes 4.
    m_list.insert(std::clamp<qsizetype>(at, run.first - m_list.cbegin(), run.second - m_list.cbegin()), element);
}

void LayerOrderedElements::insert(qsizetype index, const XComponentList &elements)
{
    if (elements.isEmpty())
        return;
    check();
    const qsizetype at = std::clamp<qsizetype>(index, 0, m_list.size());
    XComponentList joined;
    joined.reserve(m_list.size() + elements.size());
    for (qsizetype i = 0; i < at; ++i)
        joined.append(m_list.at(i));
    joined.append(elements);
    for (qsizetype i = at; i < m_list.size(); ++i)
        joined.append(m_list.at(i));
    m_list.swap(joined);
    for (const XComponentPtr &element : elements)
        count(element);
    // The list was sorted before the batch went in, so the parts on both sides of it still are, as
    // mergeRun requires.
    if (m_ordered)
        mergeRun(at, at + elements.size());
    else
        sort();
}

void LayerOrderedElements::mergeRun(qsizetype from, qsizetype end)
{
    const auto first = m_list.begin();
    // For equal depths a merge takes from the left range first, so elements before the index stay
    // ahead of the batch, and the batch ahead of those after it. Depths 1, 3 with 2, 1 inserted at
    // 1 go from 1, 2, 1, 3 to 1, 1, 2, 3.
    std::stable_sort(first + from, first + end, LayerComparator());
    std::inplace_merge(first, first + from, first + end, LayerComparator());
    std::inplace_merge(first, first + end, m_list.end(), LayerComparator());
}

qsizetype LayerOrderedElements::remove(const XComponentPtr &element)
{
    const qsizetype index = indexOf(element);
    if (index < 0)
        return -1;
    m_list.removeAt(index);
    uncount(element.get());
    return index;
}

XComponentList LayerOrderedElements::removeAll(const XComponentList &elements)
{
    check();
    XComponentList removed;
    QSet<const XComponent *> leaving;
    for (const XComponentPtr &element : elements) {
        if (!element || leaving.contains(element.get()))
            continue;
        // Asked to remove b and a from the list a, b, a, the answer is b, a, a. Repeats in the
        // request are skipped above.
        const int occurrences = m_counts.value(element.get());
        if (occurrences == 0)
            continue;
        leaving.insert(element.get());
        for (int n = 0; n < occurrences; ++n)
            removed.append(element);
    }
    if (leaving.isEmpty())
        return removed;
    m_list.removeIf([&leaving](const XComponentPtr &element) { return leaving.contains(element.get()); });
    for (const XComponent *element : std::as_const(leaving))
        m_counts.remove(element);
    return removed;
}

void LayerOrderedElements::replaceAt(qsizetype index, const XComponentPtr &element)
{
    check();
    if (index < 0 || index >= m_list.size())
        return;
    uncount(m_list.at(index).get());
    m_list[index] = element;
    count(element);
    const LayerComparator before;
    if (m_ordered) {
        // In a sorted list only the two neighbours can be out of order with the new element. Once
        // false, the flag stays false until a sort or a fresh check, so the next insertion sorts
        // the whole list.
        m_ordered = (index == 0 || !before(element, m_list.at(index - 1)))
                    && (index + 1 == m_list.size() || !before(m_list.at(index + 1), element));
    }
}

void LayerOrderedElements::sort()
{
    check();
    // Also when thought in order: a layer changed in place is sorted in.
    if (!std::is_sorted(m_list.cbegin(), m_list.cend(), LayerComparator()))
        std::stable_sort(m_list.begin(), m_list.end(), LayerComparator());
    m_ordered = true;
}
