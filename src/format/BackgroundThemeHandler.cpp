/*
 * Makes the background theme once the content is read: contained elements are collected, their
 * references swapped for copies, and the remaining properties set on the result. inheritFromParent
 * works on the same kind of property map earlier, so createResult sees inherited values and the
 * element's own alike. The theme enters the context only when it has an id.
 */
#include "format/BackgroundThemeHandler.h"

#include "format/ContainedElements.h"
#include "format/DelayedObject.h"
#include "format/PlaceholderReplacer.h"
#include "format/ReadContext.h"
#include "page/PageBackground.h"

namespace {

// A theme is not one of the pages whose references are replaced after the
// read: references to elements read before are replaced by their copies
// now (a reference to one read later is left out).
XComponentList withoutReferences(ReadContext &context, const XComponentList &elements)
{
    XComponentList result;
    for (const XComponentPtr &element : elements) {
        if (auto placeholder = std::dynamic_pointer_cast<DelayedObject>(element)) {
            // resolve has to run before getResolvedObject. A null copy means there is no target
            // yet, and the reference is dropped instead of appended as null.
            placeholder->resolve(context);
            if (const XComponentPtr &copy = placeholder->getResolvedObject())
                result.append(copy);
            continue;
        }
        // An ordinary element may hold references deeper down. They are resolved first, because
        // replaceInMembers gets no context to look anything up in.
        PlaceholderReplacer::resolveInMembers(*element, context);
        PlaceholderReplacer::replaceInMembers(*element);
        result.append(element);
    }
    return result;
}

} // namespace

void BackgroundThemeHandler::inheritFromParent(ReadContext &context, PropertyMap &properties) const
{
    ContainerHandler::inheritFromParent(context, properties);
    const PropertyMapPtr parent = context.parentProperties();
    if (!parent)
        return;
    // Only keys the parent holds are copied, so a missing one leaves the map as the base call left
    // it.
    for (const char16_t *name : {u"bgcolor", u"height", u"width", u"dimension"}) {
        const QString key = QString::fromUtf16(name);
        if (parent->contains(key))
            properties.insert(key, parent->value(key));
    }
}

ReadValue BackgroundThemeHandler::createResult(ReadContext &context, XmlPullParser &,
                                               PropertyMap &properties) const
{
    const XComponentList elements = withoutReferences(context, ContainedElements::of(properties));
    // Tested after the references are dealt with, so an element whose sole content is an
    // unresolved reference gives nothing either, and its id is not entered.
    if (elements.isEmpty())
        return ReadValue();
    auto theme = std::make_shared<PageBackground>(elements);
    if (const std::optional<QColor> color = properties.get<QColor>(QStringLiteral("bgcolor")))
        theme->setColor(*color);
    if (const std::optional<QSize> dimension = properties.get<QSize>(QStringLiteral("dimension")))
        theme->setDimension(*dimension);
    const QString id = properties.text(QStringLiteral("id"));
    if (!id.isEmpty()) {
        theme->setId(id);
        context.insert(id, ReadValue::of(theme));
    }
    return ReadValue::of(theme);
}
