/*
 * Walks down from an element and adds the given transform to each leaf, choosing by kind:
 * placeholders first, then containers, then plain leaves.
 */
#include "format/LeafTransforms.h"

#include "format/UsePlaceholder.h"
#include "util/TransformUtil.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"

void LeafTransforms::preConcatenate(const XComponentList &elements, const QTransform &transform)
{
    for (const XComponentPtr &element : elements)
        preConcatenate(element, transform);
}

void LeafTransforms::preConcatenate(const XComponentPtr &element, const QTransform &transform)
{
    // An identity returns early, which also leaves the leaf's setApplyTransformAll flag as it was.
    if (!element || transform.isIdentity())
        return;
    if (auto *placeholder = dynamic_cast<UsePlaceholder *>(element.get())) {
        placeholder->preConcatenateTransform(transform);
        return;
    }
    if (auto *delayed = dynamic_cast<DelayedObject *>(element.get())) {
        // Another kind of placeholder concatenates what it is given onto
        // its record (the given one first): give it the record's conjugate.
        const QTransform own = delayed->getTransform();
        bool invertible = false;
        const QTransform inverse = own.inverted(&invertible);
        if (invertible) {
            // c * own = own * transform, with c = own * transform * own^-1.
            QTransform conjugate = own;
            // If own doubles and transform moves by 10, the conjugate moves by 5: (x + 5) * 2
            // equals 2x + 10, the result wanted.
            TransformUtil::preConcatenate(conjugate, transform);
            TransformUtil::preConcatenate(conjugate, inverse);
            delayed->setTransform(conjugate);
        }
        delayed->setApplyTransformAll(true);
        return;
    }
    // The container's own transform is left alone, since its members and its clip have taken the
    // change; setting it as well would apply it twice.
    if (isContainer(*element)) {
        for (const XComponentPtr &member : element->getChildren())
            preConcatenate(member, transform);
        if (const std::optional<GeneralPath> &clip = element->getClip())
            element->setClip(clip->transformed(transform));
        return;
    }
    QTransform combined = element->getTransform();
    TransformUtil::preConcatenate(combined, transform);
    element->setTransform(combined);
    element->setApplyTransformAll(true);
}

bool LeafTransforms::isContainer(const XComponent &element)
{
    // A compound counts even when it is empty, and so does any other element that has children.
    return dynamic_cast<const XCompound *>(&element) != nullptr || !element.getChildren().isEmpty();
}
