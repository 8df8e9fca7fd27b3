#pragma once

#include "format/PropertyMap.h"
#include "page/PresentationModel.h"

class ReadContext;

// What the two root handlers ("zdq" and "svg") share in building the
// presentation of a read.
class DocumentRoot
{
public:
    DocumentRoot() = delete;

    // The presentation "root-layout" made, or a new one without pages (made
    // tells which).
    static PresentationModelPtr presentationOf(ReadContext &context, bool *made);
    // The pages of the root's page list and the nested "svg" pages of the
    // read, each once, in document order.
    static SlideModelList ownPages(ReadContext &context, const PropertyMap &properties);
    // A new page of the presentation's default size, background and page
    // colour.
    static SlideModelPtr loosePage(const PresentationModel &presentation);
    // The end of a root: the root's view box fitted onto every page's
    // elements; a presentation without pages gets one empty page; the
    // presentation stored under ReadContext::RESULT_PRESENTATION_KEY with
    // the read's metadata; the enclosing view box current again.
    static void finish(ReadContext &context, const PresentationModelPtr &presentation,
                       PropertyMap &properties);
};
