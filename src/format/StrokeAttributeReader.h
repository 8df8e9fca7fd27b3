#pragma once

#include "stroke/GenericStroke.h"

class PropertyMap;
class ReadContext;

// Makes a line style from the stroke attributes of an element
// ("stroke-width", "stroke-dashoffset", "stroke-miterlimit",
// "stroke-dasharray", "stroke-linecap", "stroke-linejoin") when it has no
// "line-style". One shared instance in the read's tables; without one, the
// stroke attributes are not read.
class StrokeAttributeReader
{
public:
    virtual ~StrokeAttributeReader() = default;

    // The line style, or null when none of the attributes is present.
    virtual GenericStrokePtr read(ReadContext &context, const PropertyMap &properties) const = 0;
};
