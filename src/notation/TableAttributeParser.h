#pragma once

#include "notation/MarkupAttributeParser.h"

// The attribute parser of matrices and their column and row styles. Besides
// the keys and flags every parser takes (not length, bullind and textind):
//   hspace, vspace        float
//   gridon, borderon      true for "true" in any letter case; also flags
//   linestyle             a MarkupLineStyle
//   col, index            int
//   halign                as "align"
class TableAttributeParser : public MarkupAttributeParser
{
public:
    static const TableAttributeParser &getInstance();

protected:
    void readValue(const QString &key, const QString &value, MarkupAttributeMap &attributes) const override;
    void readFlag(const QString &flag, MarkupAttributeMap &attributes) const override;
};
