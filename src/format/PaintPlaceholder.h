#pragma once

#include "format/Delayable.h"
#include "xcomponent/XComponentPtr.h"

// A paint that stands for one referred to by id before its definition was
// read. The common attributes tell it each element and the paint it stands
// in for (FILL or STROKE) and put it on the read's list of delayed objects;
// resolving it gives the defined paint to its targets. A paint kind that is
// one derives from PaintAgent and from this interface.
class PaintPlaceholder : public Delayable
{
public:
    static constexpr int STROKE = 0;
    static constexpr int FILL = 1;

    // Ignores an element already a target for the same kind.
    virtual void addTarget(int kind, const XComponentPtr &element) = 0;
};
