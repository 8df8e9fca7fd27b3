#pragma once

#include "stroke/GenericStroke.h"

class PropertyMap;
class ReadContext;

// Helpers the element handlers share.
class ReaderSupport
{
public:
    ReaderSupport() = delete;

    // The line style of the SVG stroke attributes in properties
    // ("stroke-width", a length; "stroke-dashoffset" and
    // "stroke-miterlimit", plain numbers; "stroke-dasharray";
    // "stroke-linecap"; "stroke-linejoin") over the defaults width 1, butt
    // caps, miter joins, miter limit 2, solid. Null when none of them is
    // present. A negative offset counts 0, an unknown cap or join word keeps
    // the default; a width or number that does not read, or a value the
    // stroke refuses, gives null and a warning.
    static GenericStrokePtr strokeFromAttributes(ReadContext &context, const PropertyMap &properties);
};
