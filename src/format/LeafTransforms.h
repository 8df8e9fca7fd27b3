#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QTransform>

// Hands a transform of an enclosing element (a group, a view box, a page
// offset) down to the elements below it. A group keeps the identity as its
// own transform, so the transform goes to every leaf below it: it is
// pre-concatenated onto the leaf's own transform (the leaf's transform
// first, then the enclosing one) and the leaf's transform then applies to
// all of it. A group's clip, which is in the group's (page) coordinates,
// is mapped along. An element placeholder takes the transform onto what it
// records for its copy.
class LeafTransforms
{
public:
    LeafTransforms() = delete;

    static void preConcatenate(const XComponentPtr &element, const QTransform &transform);
    static void preConcatenate(const XComponentList &elements, const QTransform &transform);

    // True for an element whose members take its transforms (a group).
    static bool isContainer(const XComponent &element);
};
