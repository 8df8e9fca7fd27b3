#pragma once

#include <QString>

class ReadContext;

// Reads the rules of a CSS style sheet (a "style" element, an
// "xml-stylesheet" file) into the read's context under
// ReadContext::STYLE_SHEET_KEY: the whole trimmed text before each "{" is
// one selector ("*.a" is taken as ".a"; a list with commas stays one key,
// which no element matches), the text up to the "}" its declarations.
// Comments are not recognised. Rules are added to those already read; a
// selector given again replaces the earlier rule.
class StyleSheetReader
{
public:
    StyleSheetReader() = delete;

    static void readStyleSheet(ReadContext &context, const QString &text);
};
