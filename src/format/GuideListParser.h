#pragma once

#include "format/AttributeParser.h"

// The "x-guides" and "y-guides" values: numbers separated by blanks,
// commas, tabs or line breaks, each rounded to a whole number (a guide may
// lie at a negative position, so "-" is a sign, not a separator). At most
// the first GuideLineSet::MAX_GUIDES numbers are read; a piece that is not
// a finite number is left out. The value is a GuideLineSetPtr, which the
// page marks vertical or horizontal when it takes it.
class GuideListParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;

    static QList<int> positions(const QString &text);
};
