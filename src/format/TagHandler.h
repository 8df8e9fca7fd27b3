#pragma once

#include "format/ReadValue.h"

class ReadContext;
class XmlPullParser;

// Reads one element of a document. The element tables hold one shared
// instance per kind of handler, used by every read, also by reads on other
// threads at the same time: a handler keeps nothing of a read in itself
// (its operations are const), only in the read's context and in the frame
// of the element it reads.
class TagHandler
{
public:
    virtual ~TagHandler() = default;

    // Reads the element at whose start tag the parser stands, up to and
    // including its end tag, and answers its result (an element, a paint, a
    // page, a map, or nothing).
    virtual ReadValue handle(ReadContext &context, XmlPullParser &parser) const = 0;
};
