#pragma once

#include "page/SlideModel.h"

class PageDefinitionIds;
class WrittenMap;
class XmlSerializer;

// The "define" section before a page (or the page template): what the page
// refers to, each definition once per output: its transition, the
// definitions of its background theme's element, the theme ("bgtheme" with
// its element), the border paint and border line style, then the
// definitions of each element in page order (a group's members first).
class DefineSectionWriter
{
public:
    DefineSectionWriter() = delete;

    static void write(const SlideModel &page, WrittenMap &written, PageDefinitionIds &ids,
                      XmlSerializer &out);

    static void writeTransition(const TransitionCatalogPtr &transition, PageDefinitionIds &ids,
                                XmlSerializer &out);
    static void writeBackgroundTheme(const PageBackgroundPainterPtr &background, WrittenMap &written,
                                     PageDefinitionIds &ids, XmlSerializer &out);
};
