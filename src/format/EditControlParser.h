#pragma once

#include "format/AttributeParser.h"
#include "format/EditControlValue.h"

// Edit-control flags (EditControlValue): the words "lock", "lazyArea" and
// "hide", separated by blanks, semicolons, commas, tabs or line breaks;
// other words are passed over.
class EditControlParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;

    static EditControlValue flags(const QString &text);
};
