#include "format/PlaceholderReplacer.h"

#include "format/DelayedObject.h"
#include "xcomponent/XComponent.h"

int PlaceholderReplacer::replacePlaceholders(XComponentList &list, ReadContext *context)
{
    int count = 0;
    qsizetype i = 0;
    while (i < list.size()) {
        const XComponentPtr element = list.at(i);
        auto placeholder = std::dynamic_pointer_cast<DelayedObject>(element);
        if (!placeholder) {
            if (element)
                count += replaceInMembers(*element, context);
            ++i;
            continue;
        }
        ++count;
        if (context)
            placeholder->resolve(*context);
        const XComponentPtr resolved = placeholder->getResolvedObject();
        if (resolved && !std::dynamic_pointer_cast<DelayedObject>(resolved))
            list[i] = resolved; // looked at again: a group copy is entered
        else
            list.removeAt(i);
    }
    return count;
}

int PlaceholderReplacer::replaceInMembers(XComponent &element, ReadContext *context)
{
    if (element.getChildren().isEmpty())
        return 0;
    XComponentList members = element.getChildren();
    const int count = replacePlaceholders(members, context);
    if (count > 0)
        element.setChildren(members);
    return count;
}
