/*
 * Builds an XCompound from the collected children and applies the attributes that belong to the
 * group itself, preferring style declarations to plain attributes. applyOwnAttributes also accepts
 * a target that is no container, and the clip is computed differently for such a leaf. Its order
 * matters: the leaf's old transform is saved, the new transform and the common attributes are
 * applied, and the clip comes last.
 */
#include "format/GroupHandler.h"

#include "format/ContainedElements.h"
#include "format/LeafTransforms.h"
#include "format/ReadContext.h"
#include "format/XObjectHandler.h"
#include "util/TransformUtil.h"
#include "xcomponent/XCompound.h"

namespace {

const QString STYLE = QStringLiteral("style");
const QString ID = QStringLiteral("id");
const QString TRANSFORM = QStringLiteral("transform");
const QString CLIP_PATH = QStringLiteral("clip-path");

// The keys of the common attributes that belong to the group itself.
const QStringList &ownKeys()
{
    static const QStringList keys = {
        QStringLiteral("depth"),         QStringLiteral("tooltip"),
        QStringLiteral("desc"),          QStringLiteral("link-to"),
        QStringLiteral("link-target"),   QStringLiteral("visible"),
        QStringLiteral("locked"),        QStringLiteral("edit-control"),
        QStringLiteral("background-fill"), XObjectHandler::FILTER_KEY,
        XObjectHandler::FILTER_ATTRIBUTE_KEY,
    };
    return keys;
}

// The group's own value of key: its style declaration, else its attribute.
ReadValue ownValue(const PropertyMap &properties, const PropertyMapPtr &style, const QString &key,
                   bool *found)
{
    // readAttributes moves the filter attribute to a key of its own, but a style declaration still
    // uses the plain name, so the key is translated for the lookup.
    const QString styleKey = key == XObjectHandler::FILTER_ATTRIBUTE_KEY ? XObjectHandler::FILTER_KEY : key;
    // A style filter is taken for the attribute key only; taking it for FILTER_KEY as well would
    // enter it twice.
    if (style && style->contains(styleKey) && key != XObjectHandler::FILTER_KEY) {
        *found = true;
        return style->value(styleKey);
    }
    *found = properties.contains(key);
    return properties.value(key);
}

} // namespace

const TagHandler *GroupHandler::getSameNameChildHandler() const
{
    // A nested element of the same name is read by this same object.
    return this;
}

void GroupHandler::readAttributes(ReadContext &context, XmlPullParser &parser,
                                  PropertyMap &properties) const
{
    ContainerHandler::readAttributes(context, parser, properties);
    // Moving the attribute's filter leaves FILTER_KEY free, so a filter stored there later does
    // not overwrite it.
    if (properties.contains(XObjectHandler::FILTER_KEY)) {
        properties.insert(XObjectHandler::FILTER_ATTRIBUTE_KEY, properties.value(XObjectHandler::FILTER_KEY));
        properties.remove(XObjectHandler::FILTER_KEY);
    }
}

ReadValue GroupHandler::createResult(ReadContext &context, XmlPullParser &,
                                     PropertyMap &properties) const
{
    const std::shared_ptr<XCompound> group = makeGroup(properties);
    applyOwnAttributes(context, properties, group);
    return group;
}

std::shared_ptr<XCompound> GroupHandler::makeGroup(const PropertyMap &properties)
{
    auto group = std::make_shared<XCompound>();
    group->setChildren(ContainedElements::of(properties));
    return group;
}

void GroupHandler::applyOwnAttributes(ReadContext &context, PropertyMap &properties,
                                      const XComponentPtr &target, bool withId)
{
    if (!target)
        return;
    const PropertyMapPtr style = properties.map(STYLE);
    PropertyMap own;
    bool found = false;
    for (const QString &key : ownKeys()) {
        const ReadValue value = ownValue(properties, style, key, &found);
        // A key that was not given stays out of the map instead of being entered with a null
        // value.
        if (found)
            own.insert(key, value);
    }
    const ReadValue idValue = ownValue(properties, style, ID, &found);
    // Without withId the id is not handed on as an attribute, but the target is still entered in
    // the context under it, so references to the id can find it.
    if (found && withId)
        own.insert(ID, idValue);
    else if (found && !idValue.text().isEmpty())
        context.insert(idValue.text(), target);

    // The transform first: the clip is in the coordinates it maps from.
    QTransform transform;
    const ReadValue transformValue = ownValue(properties, style, TRANSFORM, &found);
    if (const QTransform *given = transformValue.get<QTransform>())
        transform = *given;
    // Has to be read before the group's transform is applied, since the leaf's clip is mapped by
    // the inverse of the earlier transform.
    const QTransform leafBefore = target->getTransform();
    LeafTransforms::preConcatenate(target, transform);
    XObjectHandler::applyCommonAttributes(context, own, target);

    const ReadValue clipValue = ownValue(properties, style, CLIP_PATH, &found);
    const XComponentPtr clipElement = clipValue.element();
    if (!clipElement)
        return;
    // A group's own coordinates are those its transform maps to; a leaf's
    // own coordinates are mapped into the clip's by its own transform.
    QTransform toOwn = transform;
    if (!LeafTransforms::isContainer(*target)) {
        bool invertible = false;
        // If the leaf's transform scaled by 2, a clip edge at x = 100 moves to 50.
        toOwn = leafBefore.inverted(&invertible);
        // A singular transform, such as a scale by 0, has no inverse, and the clip is then not
        // set.
        if (!invertible)
            return;
    }
    target->setClip(clipElement->getShape().transformed(toOwn));
}
