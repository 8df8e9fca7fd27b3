/*
 * Turns the property map of a page element into a SlideModel. Reading the attributes opens the
 * page's view box, the children are then read into the map, and creating the result builds the
 * page and closes the view box again. The content is first gathered into one flat list of
 * elements, and only when all of them are on the page are the view box fitting and the move
 * applied to them. Margins, guides and the remaining page settings follow.
 */
#include "format/PageHandler.h"

#include "format/ContainedElements.h"
#include "format/LeafTransforms.h"
#include "format/ReadContext.h"
#include "format/StructureKeys.h"
#include "format/ElementViewBoxFitter.h"
#include "format/ViewBoxTracking.h"
#include "page/PageBackground.h"
#include "page/TransitionCatalog.h"
#include "util/TransformUtil.h"

namespace {

std::optional<float> numberOf(const PropertyMap &properties, const QString &key)
{
    return properties.get<float>(key);
}

// Only the elements of a nested page are taken over; its own settings, such as background or
// margins, do not reach the outer page. A page that the root appends itself is skipped, since its
// elements would otherwise show up twice.
void addNestedPages(ReadContext &context, const PropertyMap &properties, XComponentList &elements)
{
    const ValueListPtr pages = properties.list(ContainerHandler::PAGE_LIST_KEY);
    if (!pages)
        return;
    for (const ReadValue &entry : *pages) {
        const SlideModelPtr nested = entry.page();
        if (nested && !PageHandler::isSvgPage(context, nested))
            elements.append(nested->getElements());
    }
}

// One given margin is enough to set all four: with only "margin-left" at 40 the page gets 40, 18,
// 18, 18. With none given the page keeps the margins it was created with.
void takeMargins(SlideModel &page, const PropertyMap &properties)
{
    const std::optional<float> left = numberOf(properties, QStringLiteral("margin-left"));
    const std::optional<float> top = numberOf(properties, QStringLiteral("margin-top"));
    const std::optional<float> right = numberOf(properties, QStringLiteral("margin-right"));
    const std::optional<float> bottom = numberOf(properties, QStringLiteral("margin-bottom"));
    if (!left && !top && !right && !bottom)
        return;
    const float standard = SlideModel::DEFAULT_MARGIN;
    page.setMargins(left.value_or(standard), top.value_or(standard), right.value_or(standard),
                    bottom.value_or(standard));
}

} // namespace

void PageHandler::readAttributes(ReadContext &context, XmlPullParser &parser,
                                 PropertyMap &properties) const
{
    // The base class runs first because it is handed the map to fill, and the view box is looked
    // up in that map.
    ContainerHandler::readAttributes(context, parser, properties);
    ViewBoxTracking::enter(context, properties);
}

ReadValue PageHandler::createResult(ReadContext &context, XmlPullParser &,
                                    PropertyMap &properties) const
{
    // The view box entered in readAttributes is left only after the page is built, so each enter
    // is matched by one leave.
    const SlideModelPtr page = buildPage(context, properties);
    ViewBoxTracking::leave(context, properties);
    return page;
}

SlideModelPtr PageHandler::buildPage(ReadContext &context, const PropertyMap &properties)
{
    const std::optional<QSize> dimension = properties.get<QSize>(QStringLiteral("dimension"));
    auto page = std::make_shared<SlideModel>(dimension.value_or(SlideModel::defaultDimension()));

    XComponentList elements;
    if (const ValueListPtr list = properties.list(OBJECT_LIST_KEY)) {
        for (const ReadValue &entry : *list)
            ContainedElements::append(entry, elements);
    }
    addNestedPages(context, properties, elements);
    if (const ValueListPtr pages = properties.list(PAGE_LIST_KEY)) {
        for (const ReadValue &entry : *pages) {
            // Entries that are lists were passed over by addNestedPages, which looks at pages
            // only; entries that are pages are passed over here. Their elements therefore come
            // after those of all nested pages, whatever the order in the document.
            if (entry.list())
                ContainedElements::append(entry, elements);
        }
    }
    for (const XComponentPtr &element : elements)
        page->addElement(element);

    if (const std::optional<PageBackgroundPtr> theme =
            properties.get<PageBackgroundPtr>(QStringLiteral("bgtheme")))
        page->setBackground(*theme);
    // "bgcolor" counts only when the map has no colour under "background-fill"; with both present
    // it is ignored.
    if (const std::optional<QColor> color = properties.get<QColor>(QStringLiteral("background-fill")))
        page->setBackgroundColor(*color);
    else if (const std::optional<QColor> fallback = properties.get<QColor>(QStringLiteral("bgcolor")))
        page->setBackgroundColor(*fallback);
    if (const std::optional<TransitionCatalogPtr> transition =
            properties.get<TransitionCatalogPtr>(QStringLiteral("transition")))
        page->setTransition(*transition);
    if (properties.contains(QStringLiteral("subject")))
        page->setSubject(properties.text(QStringLiteral("subject")));
    const QString id = properties.text(QStringLiteral("id"));
    // A page without an id is not entered in the context, so it cannot be looked up there by name.
    if (!id.isEmpty()) {
        page->setId(id);
        context.insert(id, page);
    }

    // This has to come after the elements were added, as it works on the page's own list, and
    // before the move by "x" and "y", which is a separate step on top of the fitting.
    LeafTransforms::preConcatenate(page->getElements(), ElementViewBoxFitter::fitFor(properties));
    const std::optional<float> x = numberOf(properties, QStringLiteral("x"));
    const std::optional<float> y = numberOf(properties, QStringLiteral("y"));
    // One coordinate is enough, the other counts as 0: "x" of 5 alone moves every element by (5,
    // 0).
    if (x || y)
        LeafTransforms::preConcatenate(page->getElements(),
                                       TransformUtil::translation(x.value_or(0.0f), y.value_or(0.0f)));

    // The margins before the guides: setting them removes the guides that lie
    // on the margins they replace.
    takeMargins(*page, properties);
    if (const std::optional<GuideLineSetPtr> guides = properties.get<GuideLineSetPtr>(QStringLiteral("x-guides")))
        page->setXGuides(*guides);
    if (const std::optional<GuideLineSetPtr> guides = properties.get<GuideLineSetPtr>(QStringLiteral("y-guides")))
        page->setYGuides(*guides);
    if (properties.contains(QStringLiteral("bgtheme-position")))
        page->setBackgroundPositionByName(properties.text(QStringLiteral("bgtheme-position")));
    if (const std::optional<float> duration = numberOf(properties, QStringLiteral("page-dur")))
        page->setPageDuration(*duration);
    // Any other value, or none, leaves the page's autoplay setting as it was created.
    if (properties.text(QStringLiteral("page-nav-mode")) == u"autoplay")
        page->setAutoplay(true);
    if (properties.contains(QStringLiteral("page-border-paint")))
        page->setBorderPaint(properties.paint(QStringLiteral("page-border-paint")));
    if (const GenericStrokePtr border = properties.stroke(QStringLiteral("page-border-style")))
        page->setBorderStyle(border);
    return page;
}

bool PageHandler::isSvgPage(ReadContext &context, const SlideModelPtr &page)
{
    // Pages are compared by identity, not by content: a second page with equal content is not a
    // match. Without a recorded list no page counts as a nested "svg" page.
    const ValueListPtr pages = context.checkedList(StructureKeys::SVG_PAGES_KEY);
    if (!pages)
        return false;
    for (const ReadValue &entry : *pages) {
        if (entry.page() == page)
            return true;
    }
    return false;
}
