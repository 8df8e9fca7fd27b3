/*
 * Brings outlines into a reference object's own coordinates and wraps a combined outline in a new
 * shape there. Because the new shape gets the reference's transform, an outline built from
 * shapeIn() results lands where the objects stood.
 */
#include "action/ReferenceSpace.h"

#include "util/TransformUtil.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XGenerator.h"
#include "xcomponent/XShape.h"

QTransform ReferenceSpace::transformInto(const XComponent &object, const XComponent &reference)
{
    // With the object moved by (30, 0) and the reference by (10, 0), the object's (0, 0) maps to
    // (20, 0).
    QTransform t = object.getTransform();
    bool invertible = false;
    const QTransform inverse = reference.getTransform().inverted(&invertible);
    if (invertible)
        TransformUtil::preConcatenate(t, inverse);
    return t;
}

GeneralPath ReferenceSpace::shapeIn(const XComponent &object, const XComponent &reference)
{
    return object.getShape().transformed(transformInto(object, reference));
}

std::shared_ptr<XShape> ReferenceSpace::newShapeLike(const XComponent &reference, const GeneralPath &outline)
{
    // The cast also yields null when the generator found is of another type.
    auto shape = std::dynamic_pointer_cast<XShape>(XGenerator::findGenerator(XShape::typeName()));
    if (!shape)
        return nullptr;
    // The style copy carries the transform and the outline as well: both
    // are set after it.
    reference.copyAttributesTo(*shape);
    shape->setShape(outline);
    shape->setTransform(reference.getTransform());
    return shape;
}
