/*
 * Walks elements, backgrounds and pages with one set of identifiers in hand: the collecting half
 * fills the set from the deck, and the renaming half tests what is brought in against it and
 * inserts the identifier finally kept. Because the insertion follows the test, incoming objects
 * are also compared with those handled before them. The entry points for pages, decks and elements
 * therefore collect first, rename afterwards, and use one set for the whole run.
 */
#include "page/IdRenamer.h"

#include "filter/FilterDefinition.h"
#include "page/PageBackground.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"
#include "util/IdGenerator.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"

#include <typeinfo>

namespace {

// Goes by the type name and decides whether both walks descend; children of an element with
// another type name are not visited.
bool isGroup(const XComponent &element)
{
    return element.getTypeName() == XCompound::typeName();
}

// The distinct page backgrounds of a deck: the template's, then the pages'
// in page order, each object once however many pages share it.
QList<PageBackgroundPtr> distinctBackgrounds(const PresentationModel &deck)
{
    QList<PageBackgroundPtr> backgrounds;
    // Told apart by address, so two background objects with equal identifiers both stay in the
    // list and the second can still be renamed.
    QSet<const PageBackground *> seen;
    const auto take = [&](const PageBackgroundPainterPtr &painter) {
        // A missing painter, or one of another kind, casts to null and is passed over.
        const auto background = std::dynamic_pointer_cast<PageBackground>(painter);
        if (background && !seen.contains(background.get())) {
            seen.insert(background.get());
            backgrounds.append(background);
        }
    };
    take(deck.getDefaultBackground());
    for (const SlideModelPtr &page : deck.getPages()) {
        if (page)
            take(page->getBackground());
    }
    return backgrounds;
}

// A copy of the paint, identifier included; null for a kind that has no copy.
PaintAgentPtr copyOfPaint(const PaintAgent &paint)
{
    // Compares the exact dynamic type. A cast would also accept subclasses, and copying one
    // through its base would slice off what it adds.
    const std::type_info &kind = typeid(paint);
    if (kind == typeid(ColorPaintAgent))
        return std::make_shared<ColorPaintAgent>(static_cast<const ColorPaintAgent &>(paint));
    if (kind == typeid(LinearGradientPaintAgent))
        return std::make_shared<LinearGradientPaintAgent>(static_cast<const LinearGradientPaintAgent &>(paint));
    if (kind == typeid(RadialGradientPaintAgent))
        return std::make_shared<RadialGradientPaintAgent>(static_cast<const RadialGradientPaintAgent &>(paint));
    return nullptr;
}

// The paint an element should carry so that its identifier is not in `ids`:
// the paint itself when its identifier is free, else a copy with a new one
// (the paint is shared and never renamed in place). A kind that cannot be
// copied keeps its identifier. The identifier is added to `ids`.
PaintAgentPtr uniquePaint(const PaintAgentPtr &paint, QSet<QString> &ids)
{
    // The set records identifiers, not objects. When two incoming elements share a paint whose
    // identifier is free, the first keeps the paint and adds the identifier; the second then finds
    // it taken and receives a copy.
    if (!ids.contains(paint->getId())) {
        ids.insert(paint->getId());
        return paint;
    }
    PaintAgentPtr copy = copyOfPaint(*paint);
    // Callers compare pointers, so handing back the same paint leaves the element as it is.
    if (!copy)
        return paint;
    copy->setId(IdGenerator::newId());
    ids.insert(copy->getId());
    return copy;
}

// As uniquePaint for a filter: a clashing filter is replaced by a copy.
FilterDefinitionPtr uniqueFilter(const FilterDefinitionPtr &filter, QSet<QString> &ids)
{
    if (!ids.contains(filter->getId())) {
        ids.insert(filter->getId());
        return filter;
    }
    FilterDefinitionPtr copy = filter->copy();
    copy->setDesc(filter->getDesc());
    copy->setId(IdGenerator::newId());
    ids.insert(copy->getId());
    return copy;
}

// Renames the object itself, so pages sharing this background see the new identifier. Pass each
// background once per set: on a second pass it would find its own identifier there and be renamed
// again.
void makeBackgroundUnique(PageBackground &background, QSet<QString> &ids)
{
    if (ids.contains(background.getId()))
        background.setId(IdGenerator::newId());
    ids.insert(background.getId());
    IdRenamer::makeIdsUnique(background.getElement(), ids);
}

} // namespace

namespace {

// The elements whose own identifiers are left out, looked up without a scan.
using Exclusions = QSet<const XComponent *>;

// Holds bare addresses that own nothing, so the caller's list has to keep the elements alive while
// the set is in use.
Exclusions exclusionsOf(const XComponentList &elements)
{
    Exclusions set;
    set.reserve(elements.size());
    for (const XComponentPtr &element : elements)
        set.insert(element.get());
    return set;
}

void collectIds(const Exclusions &exclusions, const XComponentPtr &element, QSet<QString> &ids)
{
    if (!element)
        return;
    if (isGroup(*element)) {
        for (const XComponentPtr &child : element->getChildren())
            collectIds(exclusions, child, ids);
    }
    // The exclusion covers the element's own identifiers, not its members'.
    if (exclusions.contains(element.get()))
        return;
    ids.insert(element->getId());
    // Paints and filters share the set with elements, pages and backgrounds, so equal identifiers
    // clash across kinds too.
    if (const PaintAgentPtr fill = element->getFillPaint())
        ids.insert(fill->getId());
    if (const PaintAgentPtr outline = element->getStrokePaint())
        ids.insert(outline->getId());
    if (const FilterDefinitionPtr &filter = element->getFilter())
        ids.insert(filter->getId());
}

void collectBackgrounds(const Exclusions &exclusions, const PresentationModel &deck, QSet<QString> &ids)
{
    for (const PageBackgroundPtr &background : distinctBackgrounds(deck)) {
        ids.insert(background->getId());
        collectIds(exclusions, background->getElement(), ids);
    }
}

} // namespace

void IdRenamer::collectElementIds(const XComponentList &exclusions, const XComponentPtr &element,
                                  QSet<QString> &ids)
{
    collectIds(exclusionsOf(exclusions), element, ids);
}

void IdRenamer::collectBackgroundIds(const XComponentList &exclusions, const PresentationModel &deck,
                                     QSet<QString> &ids)
{
    collectBackgrounds(exclusionsOf(exclusions), deck, ids);
}

void IdRenamer::collectDeckIds(const XComponentList &exclusions, const PresentationModel &deck,
                               QSet<QString> &ids)
{
    // Built once and passed down, so the list is not turned into a set again for each element.
    const Exclusions excluded = exclusionsOf(exclusions);
    collectBackgrounds(excluded, deck, ids);
    for (const SlideModelPtr &page : deck.getPages()) {
        if (!page)
            continue;
        ids.insert(page->getId());
        for (const XComponentPtr &element : std::as_const(*page).getElements())
            collectIds(excluded, element, ids);
    }
}

void IdRenamer::makeIdsUnique(const XComponentPtr &element, QSet<QString> &ids)
{
    if (!element)
        return;
    if (isGroup(*element)) {
        // A local copy of the member list, so the walk does not depend on the group's own list
        // while the members are changed.
        const XComponentList children = element->getChildren();
        for (const XComponentPtr &child : children)
            makeIdsUnique(child, ids);
    }
    // Test first, insert second: the other way round, the identifier would clash with itself.
    if (ids.contains(element->getId()))
        element->setId(IdGenerator::newId());
    ids.insert(element->getId());
    // The setters run only for a real replacement; an element whose paints and filter are free of
    // clashes keeps its objects.
    if (const PaintAgentPtr fill = element->getFillPaint()) {
        const PaintAgentPtr unique = uniquePaint(fill, ids);
        if (unique != fill)
            element->setFillPaint(unique);
    }
    // If fill and outline are one paint object, its identifier is in the set by now, so the
    // outline gets its own copy where the kind can be copied.
    if (const PaintAgentPtr outline = element->getStrokePaint()) {
        const PaintAgentPtr unique = uniquePaint(outline, ids);
        if (unique != outline)
            element->setStrokePaint(unique);
    }
    if (const FilterDefinitionPtr filter = element->getFilter()) {
        const FilterDefinitionPtr unique = uniqueFilter(filter, ids);
        if (unique != filter)
            element->setFilter(unique);
    }
}

void IdRenamer::makeBackgroundsUnique(const PresentationModel &deck, QSet<QString> &ids)
{
    for (const PageBackgroundPtr &background : distinctBackgrounds(deck))
        makeBackgroundUnique(*background, ids);
}

// Call it before the page joins the deck. Nothing is excluded from the collection, so a page
// already in it would clash with its own identifiers.
void IdRenamer::makePageUnique(const PresentationModel *deck, SlideModel &page)
{
    QSet<QString> ids;
    if (deck)
        collectDeckIds({}, *deck, ids);
    if (const auto background = std::dynamic_pointer_cast<PageBackground>(page.getBackground()))
        makeBackgroundUnique(*background, ids);
    if (ids.contains(page.getId()))
        page.setId(IdGenerator::newId());
    ids.insert(page.getId());
    // The const overload gives a list to read; the other one hands out the page's list for
    // editing.
    const XComponentList elements = std::as_const(page).getElements();
    for (const XComponentPtr &element : elements)
        makeIdsUnique(element, ids);
}

void IdRenamer::makePresentationUnique(const PresentationModel *target, PresentationModel &incoming)
{
    QSet<QString> ids;
    if (target)
        collectDeckIds({}, *target, ids);
    // Done once for the whole deck, not page by page: with three pages sharing one background, a
    // pass per page would rename it again on the second and third.
    makeBackgroundsUnique(incoming, ids);
    const SlideModelList pages = incoming.getPages();
    for (const SlideModelPtr &page : pages) {
        if (!page)
            continue;
        if (ids.contains(page->getId()))
            page->setId(IdGenerator::newId());
        ids.insert(page->getId());
        const XComponentList elements = std::as_const(*page).getElements();
        for (const XComponentPtr &element : elements)
            makeIdsUnique(element, ids);
    }
}

void IdRenamer::makeElementUnique(const PresentationModel *deck, const XComponentPtr &element)
{
    makeElementsUnique(deck, XComponentList{element});
}

void IdRenamer::makeElementsUnique(const PresentationModel *deck, const XComponentList &elements)
{
    QSet<QString> ids;
    // The elements to rename are also the exclusions, so one already in the deck does not clash
    // with itself. If it alone uses the identifier x, x is not collected and stays; if another
    // deck element also has x, the one passed in is renamed.
    if (deck)
        collectDeckIds(elements, *deck, ids);
    for (const XComponentPtr &element : elements)
        makeIdsUnique(element, ids);
}

bool IdRenamer::isIdUsed(const PresentationModel &deck, const QString &id)
{
    QSet<QString> ids;
    // Gathers the whole deck on each call. To test many identifiers, collect once and look them up
    // in that set.
    collectDeckIds({}, deck, ids);
    return ids.contains(id);
}
