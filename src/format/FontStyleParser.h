#pragma once

#include "format/AttributeParser.h"

// The value of "font-style" and "font-weight": a whole number that the
// reader adds up over both attributes, 1 for bold and 2 for italic, 0 for
// any other word. The word is compared in lower case; "bold", "bolder" and
// numeric weights of 600 and more count as bold, "italic" and "oblique" as
// italic.
class FontStyleParser : public AttributeParser
{
public:
    static constexpr int BOLD = 1;
    static constexpr int ITALIC = 2;

    ReadValue parse(ReadContext &context, const QString &text) const override;
    static int styleOf(const QString &text);
};
