#include "format/PlaceholderReplacer.h"

#include "format/DelayedObject.h"
#include "xcomponent/XComponent.h"

int PlaceholderReplacer::replacePlaceholders(XComponentList &list)
{
    int count = 0;
    // One pass that keeps what stays at the front: removing placeholders one
    // by one would move the rest of a long list each time.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        XComponentPtr element = list.at(i);
        // A replacement is looked at again: a group copy is entered.
        while (auto placeholder = std::dynamic_pointer_cast<DelayedObject>(element)) {
            ++count;
            const XComponentPtr resolved = placeholder->getResolvedObject();
            if (!resolved || std::dynamic_pointer_cast<DelayedObject>(resolved)) {
                element.reset();
                break;
            }
            element = resolved;
        }
        if (!element && list.at(i))
            continue;
        if (element)
            count += replaceInMembers(*element);
        if (kept != i || element != list.at(i))
            list[kept] = element;
        ++kept;
    }
    if (kept < list.size())
        list.resize(kept);
    return count;
}

int PlaceholderReplacer::replaceInMembers(XComponent &element)
{
    if (element.getChildren().isEmpty())
        return 0;
    XComponentList members = element.getChildren();
    const int count = replacePlaceholders(members);
    if (count > 0)
        element.setChildren(members);
    return count;
}

void PlaceholderReplacer::resolveInMembers(XComponent &element, ReadContext &context)
{
    // A copy: resolving may change the members of this very element.
    const XComponentList members = element.getChildren();
    for (const XComponentPtr &member : members) {
        if (!member)
            continue;
        if (auto placeholder = std::dynamic_pointer_cast<DelayedObject>(member))
            placeholder->resolve(context);
        else
            resolveInMembers(*member, context);
    }
}
