/*
 * Turns a reference to something already read into a background theme, by the kind of value the
 * context holds. The tests run from theme to page to element, and the first that fits decides. A
 * theme is passed on as the shared object, while a page or an element gets a new theme at each
 * reference.
 */
#include "format/BackgroundThemeReferenceParser.h"

#include "format/ReadContext.h"
#include "format/ReferenceText.h"
#include "page/PageBackground.h"
#include "page/SlideModel.h"

namespace {

// A theme made from a page: from a copy whose elements are copies too, so
// that making the theme neither renames nor shares the page's elements.
PageBackgroundPtr themeFromPage(const SlideModel &page)
{
    const SlideModelPtr copy = page.clone();
    XComponentList elements;
    for (const XComponentPtr &element : page.getElements()) {
        // A null element, or one whose clone is null, is left out, so the copy's list holds no
        // nulls.
        if (XComponentPtr elementCopy = element ? element->clone() : nullptr)
            elements.append(elementCopy);
    }
    copy->setElements(elements);
    return std::make_shared<PageBackground>(*copy);
}

} // namespace

ReadValue BackgroundThemeReferenceParser::parse(ReadContext &context, const QString &text) const
{
    const QString id = ReferenceText::idOf(text);
    if (id.isEmpty())
        return ReadValue();
    if (!context.contains(id)) {
        context.warn(missingWarning(id));
        return ReadValue();
    }
    const ReadValue found = context.value(id);
    if (const PageBackgroundPtr *theme = found.get<PageBackgroundPtr>())
        return ReadValue::of(*theme);
    if (const SlideModelPtr page = found.page())
        return ReadValue::of(themeFromPage(*page));
    // Unlike a page's elements, a single element is not cloned: the theme receives the pointer
    // found in the context.
    if (const XComponentPtr element = found.element())
        return ReadValue::of(std::make_shared<PageBackground>(element));
    return ReadValue();
}

QString BackgroundThemeReferenceParser::missingWarning(const QString &id)
{
    return QStringLiteral("Reference to id \"") + id + QStringLiteral("\" is missing.");
}
