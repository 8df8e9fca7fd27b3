#pragma once

#include "format/ContainerHandler.h"
#include "page/SlideModel.h"

// "page" and "page-template": a page (SlideModel) built from the element's
// map, in this order: "dimension" (else the default page size); the
// elements inside; the elements of nested pages and element lists (pages
// that are pages in their own right, nested "svg" pages, are left to the
// root); "bgtheme"; "background-fill" (else "bgcolor"); "transition";
// "subject"; "id" (the page is entered in the read's context under it and
// takes it); the fitting of its "viewBox"; "x", "y" as a move of every
// element; the four margins ("margin-left", "margin-top", "margin-right",
// "margin-bottom", each 18 when absent) when any is given; "x-guides",
// "y-guides"; "bgtheme-position"; "page-dur"; "page-nav-mode"
// ("autoplay"); "page-border-paint"; "page-border-style".
//
// The page's view box is the current one while its content is read.
class PageHandler : public ContainerHandler
{
public:
    void readAttributes(ReadContext &context, XmlPullParser &parser,
                        PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;

    static SlideModelPtr buildPage(ReadContext &context, const PropertyMap &properties);

    // Whether page is one of the read's nested "svg" pages, which the root
    // appends in their own right.
    static bool isSvgPage(ReadContext &context, const SlideModelPtr &page);
};
