#pragma once

#include "util/GeneralPath.h"
#include "xcomponent/XComponentPtr.h"

#include <QTransform>

#include <memory>

class XComponent;
class XShape;

// The own coordinate space of a reference object, into which the combining
// tools (weld, merge, trim) bring the other objects before they join their
// outlines, and the new shape that takes the reference's place.
class ReferenceSpace
{
public:
    ReferenceSpace() = delete;

    // What maps the object's own coordinates into the reference's: the
    // object's transform first, then the inverse of the reference's. When
    // the reference's transform cannot be inverted, the object's transform
    // alone (the objects then join in the page space of their transforms).
    static QTransform transformInto(const XComponent &object, const XComponent &reference);
    // The object's own outline brought into the reference's space.
    static GeneralPath shapeIn(const XComponent &object, const XComponent &reference);

    // A new shape with the reference's style and a copy of its transform,
    // holding the outline (in the reference's space); null when no shape
    // generator is registered.
    static std::shared_ptr<XShape> newShapeLike(const XComponent &reference, const GeneralPath &outline);
};
