#pragma once

#include "notation/MarkupScanner.h"

// Math mode: a MATH LETTERS token of the longest run of ASCII letters,
// blanks, tabs, line feeds and carriage returns; any other run (up to the
// next such character, "&", "\", "{", "}" or script group) is a TEXT token
// in which every "-" becomes the minus sign U+2212.
class MathModeScanner : public MarkupScanner
{
public:
    Run scan(QStringView text, qsizetype from) const override;

    // Letters and the blanks between them, drawn in the math font.
    static bool isMathLetter(QChar c);
};
