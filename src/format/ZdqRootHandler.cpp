/*
 * Gathers what the root element held into a presentation: first its own pages, then one further
 * page for elements that stand outside any page.
 */
#include "format/ZdqRootHandler.h"

#include "format/ContainedElements.h"
#include "format/DocumentRoot.h"
#include "format/ViewBoxTracking.h"

bool ZdqRootHandler::keepsParentProperties() const
{
    return true;
}

void ZdqRootHandler::readAttributes(ReadContext &context, XmlPullParser &parser,
                                    PropertyMap &properties) const
{
    // The base class fills the properties that the view box tracking is then given, so it has to
    // run first.
    ContainerHandler::readAttributes(context, parser, properties);
    ViewBoxTracking::enter(context, properties);
}

ReadValue ZdqRootHandler::createResult(ReadContext &context, XmlPullParser &,
                                       PropertyMap &properties) const
{
    bool made = false;
    const PresentationModelPtr presentation = DocumentRoot::presentationOf(context, &made);
    const SlideModelList pages = DocumentRoot::ownPages(context, properties);
    presentation->setPages(pages);
    const XComponentList loose = ContainedElements::of(properties);
    // Two pages and three loose elements give three pages, the last with all three elements. The
    // current index is set only when the loose page is the sole one.
    if (!loose.isEmpty()) {
        const SlideModelPtr page = DocumentRoot::loosePage(*presentation);
        for (const XComponentPtr &element : loose)
            page->addElement(element);
        presentation->addPage(page);
        if (pages.isEmpty())
            presentation->setCurrentIndex(0);
    }
    DocumentRoot::finish(context, presentation, properties);
    return presentation;
}
