#pragma once

#include "notation/MarkupAttributeParser.h"

// The attribute parser of lists and items: the default parser's keys and
// flags and "autolabel", the label pattern of the items (a text; the flag
// alone gives the empty text).
class ListAttributeParser : public MarkupAttributeParser
{
public:
    static const ListAttributeParser &getInstance();

protected:
    void readValue(const QString &key, const QString &value, MarkupAttributeMap &attributes) const override;
    void readFlag(const QString &flag, MarkupAttributeMap &attributes) const override;
};
