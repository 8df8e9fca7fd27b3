/*
 * Makes a link element into the component it stands for, and puts the link on that component.
 */
#include "format/LinkHandler.h"

#include "format/ContainedElements.h"
#include "xcomponent/XCompound.h"

ReadValue LinkHandler::createResult(ReadContext &context, XmlPullParser &,
                                    PropertyMap &properties) const
{
    const XComponentList members = ContainedElements::of(properties);
    XComponentPtr target;
    if (members.size() == 1) {
        target = members.first();
        applyOwnAttributes(context, properties, target, false);
    } else {
        // Also taken when there are no members, which gives an empty group.
        auto group = std::make_shared<XCompound>();
        group->setChildren(members);
        target = group;
        applyOwnAttributes(context, properties, target);
    }
    const QString href = properties.text(QStringLiteral("href"));
    // Without an "href" no link is set, and "target" is ignored.
    if (!href.isEmpty())
        target->setLink(href, properties.text(QStringLiteral("target")));
    return target;
}
