#include "format/PlaceholderReplacer.h"

#include "format/DelayedObject.h"
#include "xcomponent/XComponent.h"

int PlaceholderReplacer::replacePlaceholders(XComponentList &list)
{
    int count = 0;
    qsizetype i = 0;
    while (i < list.size()) {
        const XComponentPtr element = list.at(i);
        auto placeholder = std::dynamic_pointer_cast<DelayedObject>(element);
        if (!placeholder) {
            if (element)
                count += replaceInMembers(*element);
            ++i;
            continue;
        }
        ++count;
        const XComponentPtr resolved = placeholder->getResolvedObject();
        if (resolved && !std::dynamic_pointer_cast<DelayedObject>(resolved))
            list[i] = resolved; // looked at again: a group copy is entered
        else
            list.removeAt(i);
    }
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
