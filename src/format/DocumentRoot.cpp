/*
 * Holds the steps for building a presentation from a document's root element. presentationOf
 * fetches or makes the presentation, ownPages puts the collected pages in order, and finish fits
 * their content and stores the result in the context. finish belongs after the pages have been
 * added, because it transforms just the pages present at that moment and adds an empty one if
 * there are none.
 */
#include "format/DocumentRoot.h"

#include "format/ContainerHandler.h"
#include "format/LeafTransforms.h"
#include "format/ReadContext.h"
#include "format/StructureKeys.h"
#include "format/ElementViewBoxFitter.h"
#include "format/ViewBoxTracking.h"

#include <QSet>

// A presentation already in the context is returned with its pages intact, and made is then false.
// made must not be null.
PresentationModelPtr DocumentRoot::presentationOf(ReadContext &context, bool *made)
{
    PresentationModelPtr presentation = context.value(ReadContext::RESULT_PRESENTATION_KEY).presentation();
    *made = !presentation;
    if (!presentation) {
        presentation = std::make_shared<PresentationModel>();
        // The document's pages are its own.
        presentation->removeAllPages();
    }
    return presentation;
}

// Merges the "svg" pages with the page list, each page once. With svg pages A, B, C and the list
// P, B, the result is P, A, B, C: P is no svg page and goes first, B pulls A in ahead of it, and C
// is left for the last loop.
SlideModelList DocumentRoot::ownPages(ReadContext &context, const PropertyMap &properties)
{
    SlideModelList svgPages;
    if (const ValueListPtr list = context.checkedList(StructureKeys::SVG_PAGES_KEY)) {
        for (const ReadValue &entry : *list) {
            if (const SlideModelPtr page = entry.page())
                svgPages.append(page);
        }
    }
    SlideModelList pages;
    QSet<const SlideModel *> taken;
    qsizetype nextSvgPage = 0;
    const auto take = [&](const SlideModelPtr &page) {
        if (!taken.contains(page.get())) {
            taken.insert(page.get());
            pages.append(page);
        }
    };
    // A nested "svg" page in the page list stands after the ones that ended
    // before it (those nested deeper).
    if (const ValueListPtr list = properties.list(ContainerHandler::PAGE_LIST_KEY)) {
        for (const ReadValue &entry : *list) {
            const SlideModelPtr page = entry.page();
            if (!page)
                continue;
            // The index is -1 for a page that is not an svg page; such a page pulls nothing in.
            const qsizetype at = svgPages.indexOf(page);
            while (at >= 0 && nextSvgPage <= at)
                take(svgPages.at(nextSvgPage++));
            take(page);
        }
    }
    while (nextSvgPage < svgPages.size())
        take(svgPages.at(nextSvgPage++));
    return pages;
}

// The page takes the presentation's defaults but is not added to it; that is left to the caller.
SlideModelPtr DocumentRoot::loosePage(const PresentationModel &presentation)
{
    auto page = std::make_shared<SlideModel>(presentation.getDefaultDimension(),
                                             presentation.getDefaultBackground());
    page->setBackgroundColor(presentation.getDefaultBackgroundColor());
    return page;
}

void DocumentRoot::finish(ReadContext &context, const PresentationModelPtr &presentation,
                          PropertyMap &properties)
{
    const QTransform fitting = ElementViewBoxFitter::fitFor(properties);
    for (const SlideModelPtr &page : presentation->getPages())
        LeafTransforms::preConcatenate(page->getElements(), fitting);
    // A document always opens on a page.
    if (presentation->getPageCount() == 0) {
        // Added after the fitting loop, so this page is not transformed.
        presentation->addPage(presentation->createPage());
        presentation->setCurrentIndex(0);
    }
    // DocumentReader::parseDocument looks for the result under this key.
    context.insert(ReadContext::RESULT_PRESENTATION_KEY, presentation);
    if (const std::optional<PresentationMetaDataPtr> metaData =
            context.entries().get<PresentationMetaDataPtr>(StructureKeys::METADATA_KEY))
        presentation->setMetaData(*metaData);
    ViewBoxTracking::leave(context, properties);
}
