#pragma once

#include "format/AttributeParser.h"

// The "bgtheme" value, "url(#id)", gives a page background theme
// (PageBackgroundPtr) from what the read holds under the id: a theme as it
// is; a page, a new theme made from a copy of it; a single element, a new
// theme holding that element. Anything else gives nothing; a text without
// the "url(#" prefix gives nothing silently; an id the read does not hold
// gives nothing and the warning "Reference to id "id" is missing.".
class BackgroundThemeReferenceParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;

    static QString missingWarning(const QString &id);
};
