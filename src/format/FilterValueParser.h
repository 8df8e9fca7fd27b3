#pragma once

#include "format/AttributeParser.h"

#include <QString>

class DelayedFilterAssignment;

// The "filter" of an element, "url(#id)": the filter definition already
// read under id, or else the read's delayed assignment for that id (one per
// id and read, made on first use), which gives the filter to the elements
// that referred to it once the whole document has been read. A text
// without "url(#" gives nothing; an id that names something other than a
// filter is refused.
class FilterValueParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // The read's delayed assignment for id, made (and put on the list of
    // delayed objects) when there is none yet.
    static std::shared_ptr<DelayedFilterAssignment> assignmentFor(ReadContext &context, const QString &id);
};
