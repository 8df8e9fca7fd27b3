#pragma once

#include "format/PropertyMap.h"

class ReadContext;

// The current view box of a read while the elements that set one are read
// (pages, nested and root "svg", "symbol", the zdq root): an element with a
// "viewBox", or else with both a "width" and a "height" above 0 (a box at
// the origin), makes that box current once its attributes are read and
// remembers the enclosing one in its own map; when its result has been
// made, the enclosing box is current again. An element that sets none
// leaves the current box as it is.
class ViewBoxTracking
{
public:
    ViewBoxTracking() = delete;

    static void enter(ReadContext &context, PropertyMap &properties);
    static void leave(ReadContext &context, PropertyMap &properties);

    // The element's "width" or "height" as a number, when it has one.
    static std::optional<double> length(const PropertyMap &properties, const QString &key);
};
