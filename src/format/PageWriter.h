#pragma once

#include "page/SlideModel.h"

#include <QString>

class PageDefinitionIds;
class WrittenMap;
class XmlSerializer;

// A page (or the page template) as an element of its own name: "id",
// "dimension" ("w h"), "x-guides" and "y-guides" (joined by commas),
// "bgtheme", "bgtheme-position", "background-fill", "page-nav-mode"
// ("autoplay"), "page-dur", "transition", "page-border-paint",
// "page-border-style", the four margins (when any is not 18) and "subject",
// each only when the page has a value; then its elements, each through the
// writer of its kind. The definitions the page refers to must have been
// written before (DefineSectionWriter).
class PageWriter
{
public:
    static inline const QString PAGE_ELEMENT = QStringLiteral("page");
    static inline const QString TEMPLATE_ELEMENT = QStringLiteral("page-template");

    PageWriter() = delete;

    static void write(const SlideModel &page, const QString &elementName, WrittenMap &written,
                      PageDefinitionIds &ids, XmlSerializer &out);

    // "10,-20,300"; a null text without guides.
    static QString guideText(const GuideLineSetPtr &guides);
};
