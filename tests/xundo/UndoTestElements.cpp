/*
 * Builds, copies and reshapes the elements of the undo tests. The shape caches its transformed
 * outline and refreshes it through updateShape(), whereas the group keeps no outline and joins
 * those of its members on every request. Both count a call to invalidateRendering() before handing
 * it on to XComponent.
 */
#include "UndoTestElements.h"

#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"

std::shared_ptr<UndoTestShape> UndoTestShape::rectangle(double x, double y, double w, double h)
{
    auto element = std::make_shared<UndoTestShape>();
    element->setShape(ShapeBuilder::rectangle(x, y, w, h));
    return element;
}

XComponentPtr UndoTestShape::clone() const
{
    auto copy = std::make_shared<UndoTestShape>();
    copyAttributesTo(*copy);
    return copy;
}

void UndoTestShape::setShape(const GeneralPath &newShape)
{
    shape = newShape;
    // Without this refresh the cached outline, and the bounds read from it, would still describe
    // the previous shape.
    updateShape();
}

GeneralPathD UndoTestShape::updateShape()
{
    transformedShape = TransformUtil::createTransformedShape(transform, shape);
    return transformedShape;
}

void UndoTestShape::invalidateRendering()
{
    ++invalidateCount;
    XComponent::invalidateRendering();
}

std::shared_ptr<UndoTestGroup> UndoTestGroup::of(const XComponentList &members)
{
    auto group = std::make_shared<UndoTestGroup>();
    group->setChildren(members);
    return group;
}

XComponentPtr UndoTestGroup::clone() const
{
    auto copy = std::make_shared<UndoTestGroup>();
    copyAttributesTo(*copy);
    // Members are cloned too, so the copy does not share its children with the source group.
    XComponentList members;
    for (const XComponentPtr &child : children)
        members << child->clone();
    copy->setChildren(members);
    return copy;
}

GeneralPath UndoTestGroup::getShape() const
{
    GeneralPath all;
    for (const XComponentPtr &child : children)
        all.append(child->getTransformedShape(), false);
    return all;
}

// The group's own transform is not applied on top: the members' transformed outlines are joined as
// they are.
GeneralPathD UndoTestGroup::updateShape()
{
    GeneralPathD all;
    for (const XComponentPtr &child : children)
        all.append(child->getTransformedShape(), false);
    return all;
}

void UndoTestGroup::invalidateRendering()
{
    ++invalidateCount;
    XComponent::invalidateRendering();
}
