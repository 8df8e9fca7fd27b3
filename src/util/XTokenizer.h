#pragma once

#include "util/StringTokenizer.h"

// The token stream of the older object text: a string tokenizer over the
// whole text with the delimiter sets its readers switch between. A read
// past the end gives the text "NULL", which ends every block and list.
class XTokenizer : public StringTokenizer
{
public:
    // What a read past the end yields.
    static const QString &endToken();
    // Tag tokens as the paint and line-style blocks read them: " \t\r\n>".
    static const QString &tagDelimiters();

    explicit XTokenizer(const QString &text);

    // The next token of `tokenizer` taken with `delimiters` (which becomes
    // its current set), or "NULL" when none is left.
    static QString nextTokenOrEnd(StringTokenizer &tokenizer, const QString &delimiters);
    // The same with the tokenizer's current set.
    static QString nextTokenOrEnd(StringTokenizer &tokenizer);
};
