#pragma once

#include "format/ContainerHandler.h"

class XCompound;

// "xgroup", "switch" and "g": a group (XCompound) of the elements inside.
// The members have inherited the group's paints, line-style attributes and
// opacity already, so only what is not inherited is applied to the group
// itself: its id, depth, tooltip (or "desc"), link, visible and locked
// flags, edit control, background fill, filters and clip path. Its
// transform goes to every leaf below it (LeafTransforms); the clip path is
// taken in the group's coordinates before that transform. A group inside a
// group of the same name is read by the same handler.
class GroupHandler : public ContainerHandler
{
public:
    const TagHandler *getSameNameChildHandler() const override;
    // ContainerHandler::readAttributes; the "filter" attribute is kept apart
    // from the appended filters, as for drawable elements.
    void readAttributes(ReadContext &context, XmlPullParser &parser,
                        PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;

    // A new group of the elements of properties.
    static std::shared_ptr<XCompound> makeGroup(const PropertyMap &properties);
    // Applies the group's own attributes of properties to target (a group,
    // or the one element a link stands for). With withId false the "id"
    // is entered in the read's context for target without renaming it.
    static void applyOwnAttributes(ReadContext &context, PropertyMap &properties,
                                   const XComponentPtr &target, bool withId = true);
};
