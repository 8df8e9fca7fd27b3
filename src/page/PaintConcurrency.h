#pragma once

#include "xcomponent/XComponentPtr.h"

class XComponent;

// Which elements several painters may paint at the same time, each into its
// own part of one image. Plain shapes with colour or gradient paints only
// read what they keep once their bounds are known; every other kind (text,
// which shares its font engines; images, groups, patterns and filters, which
// fill caches while they paint) is painted by one painter at a time.
class PaintConcurrency
{
public:
    PaintConcurrency() = delete;

    // Whether the element must be painted while no other painter paints
    // such an element.
    static bool paintsAlone(XComponent &element);
    // Computes, on the calling thread, what the elements keep cached for
    // painting and culling, so that the painters only read it.
    static void prepare(const XComponentList &elements);
};
