#pragma once

#include "format/ContainerHandler.h"

// "root-layout": makes the presentation of the read (without pages, of the
// default page size), stored under ReadContext::RESULT_PRESENTATION_KEY,
// with its "slideshow-repeat-limit", its "nav-ctrl-position" (by name) and
// the settings of its "page-template" child as the page template. The
// result is nothing.
class RootLayoutHandler : public ContainerHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;
};
