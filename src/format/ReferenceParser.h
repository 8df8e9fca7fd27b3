#pragma once

#include "format/AttributeParser.h"

// A reference by id, "url(#id)": the value is what the read holds under the
// id ("page-border-style", "line-style", "src", "transition", "clip-path").
// A text without the "url(#" prefix gives nothing, silently; an id the read
// does not hold (yet) gives nothing and the not-rendered warning.
class ReferenceParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // "Reference to id '" id "' is not rendered. ..."
    static QString notRenderedWarning(const QString &id);
};
