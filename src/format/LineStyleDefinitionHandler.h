#pragma once

#include "format/TagHandler.h"

// The "basicLineStyle" definition: its attributes in document order
// ("id", "linewidth", "linecap", "linejoin", "miterlimit", "dasharray",
// "dashoffset"; plain numbers) over the defaults width 1, butt caps, miter
// joins, miter limit 2, solid, offset 0. An unknown cap or join word keeps
// the value, and so does an empty number. The stroke takes the definition's id and is entered in the
// read's context under it; the content is skipped. A number that does not
// read, or a value the stroke refuses, gives no stroke and a warning.
class LineStyleDefinitionHandler : public TagHandler
{
public:
    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;
};
