/*
 * Gathers the elements read under the object list key into one slide and hands the presentation on
 * twice, as the return value and in the read context.
 */
#include "support/PageRootHandler.h"

#include "format/ReadContext.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

ReadValue PageRootHandler::createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const
{
    XComponentList elements;
    if (const ValueListPtr list = properties.list(OBJECT_LIST_KEY)) {
        for (const ReadValue &value : *list) {
            // Values that hold no element are skipped; without a list the page stays empty.
            if (XComponentPtr element = value.element())
                elements.append(element);
        }
    }
    auto page = std::make_shared<SlideModel>();
    page->setElements(elements);
    auto presentation = std::make_shared<PresentationModel>(SlideModelPtr());
    presentation->addPage(page);
    // Selected only after the page was added, so that index 0 exists.
    presentation->selectPage(0);
    context.insert(ReadContext::RESULT_PRESENTATION_KEY, presentation);
    return presentation;
}
