#pragma once

#include "format/TagHandler.h"

// "transition": a page transition (TransitionCatalog) from the attributes
// "type", "transition-dur", "svgImpl-file", "direction" ("reverse" in any
// case sets reverse), "alt-dhtml-trans" (the name of a simple DHTML
// transition) and "id", under which it is entered in the read's context;
// the content is skipped. The result is nothing: pages refer to the
// transition by id.
class TransitionHandler : public TagHandler
{
public:
    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;
};
