/*
 * Implements the helpers and the canvas double that the page tests share. The FakeCanvas methods
 * here log their name before they do their work, so the entries of methods they call in turn, such
 * as countInto or sortElements, follow their own. The list they change is the page's own, reached
 * through getElements(), so show() has to come before any element operation.
 */
#include "PageTestSupport.h"

#include <algorithm>

std::shared_ptr<XCompound> makeGroup(const XComponentList &members, int layer)
{
    auto group = std::make_shared<XCompound>();
    group->setChildren(members);
    group->setDepth(layer);
    return group;
}

QRectF outlineBounds(const XComponentPtr &element)
{
    return element->getTransformedShape().getBounds2D();
}

// --- FakeCanvas ---------------------------------------------------------------------

bool FakeCanvas::addElement(const XComponentPtr &element, bool keepLayer)
{
    calls << QStringLiteral("addElement");
    XComponentList &list = page->getElements();
    // A duplicate is refused before its layer is touched, but its log entry stays.
    if (list.contains(element))
        return false;
    // The layer has to be set before the sort and the count below, which depend on it.
    if (!keepLayer)
        element->setDepth(currentLayer);
    list.append(element);
    sortElements();
    countIntoLayer(element->getDepth());
    return true;
}

bool FakeCanvas::addElements(const XComponentList &elements, bool keepLayer)
{
    calls << QStringLiteral("addElements");
    for (const XComponentPtr &element : elements) {
        if (!keepLayer)
            element->setDepth(currentLayer);
        page->getElements().append(element);
        countIntoLayer(element->getDepth());
    }
    sortElements();
    return true;
}

bool FakeCanvas::insertElement(const XComponentPtr &element, int index)
{
    calls << QStringLiteral("insertElement");
    XComponentList &list = page->getElements();
    // An index out of range is pulled in: -3 becomes 0, and 9 in a list of 4 becomes 4. The sort
    // that follows may still move the element.
    list.insert(std::clamp<qsizetype>(index, 0, list.size()), element);
    sortElements();
    countIntoLayer(element->getDepth());
    return true;
}

bool FakeCanvas::replaceElements(const XComponentList &oldElements, const XComponentList &newElements)
{
    calls << QStringLiteral("replaceElements");
    if (oldElements.size() != newElements.size())
        return false;
    XComponentList &list = page->getElements();
    // Pairs old and new by position. An old element that is not in the list is skipped, and its
    // partner is not added. Nothing is sorted or counted here.
    for (qsizetype i = 0; i < oldElements.size(); ++i) {
        const qsizetype at = list.indexOf(oldElements.at(i));
        if (at >= 0)
            list[at] = newElements.at(i);
    }
    return true;
}

void FakeCanvas::countIntoLayer(int layer)
{
    calls << QStringLiteral("countInto %1").arg(layer);
    ++layerCounts[layer];
}

void FakeCanvas::countOutOfLayer(int layer)
{
    calls << QStringLiteral("countOutOf %1").arg(layer);
    --layerCounts[layer];
}

void FakeCanvas::sortElements()
{
    calls << QStringLiteral("sortElements");
    LayerComparator::sortElements(page->getElements());
}

void FakeCanvas::repaintView(const QRect &viewRect)
{
    calls << QStringLiteral("repaintView");
    repainted << viewRect;
}

void FakeCanvas::takePageDimension(const QSize &dimension)
{
    calls << QStringLiteral("takePageDimension");
    dimensions << dimension;
}

QList<const XComponent *> identities(const XComponentList &elements)
{
    QList<const XComponent *> ids;
    for (const XComponentPtr &element : elements)
        ids << element.get();
    return ids;
}
