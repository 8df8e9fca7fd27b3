#pragma once

#include "util/GeneralPath.h"
#include "util/StringTokenizer.h"

#include <optional>

// The token stream of the older object text: a string tokenizer over the
// whole text with the delimiter sets its readers switch between. A read
// past the end gives the text "NULL", which ends every block and list.
class XTokenizer : public StringTokenizer
{
public:
    // What a read past the end yields.
    static const QString &endToken();
    // Tag tokens as the paint and line-style blocks and the document
    // structure read them: " \t\r\n>".
    static const QString &tagDelimiters();
    // Tag tokens of the object readers: " ,\t\r\n()>".
    static const QString &tagTokenDelimiters();
    // Values of the object readers: " ,\t\r\n()".
    static const QString &valueDelimiters();
    // Values of the document structure: " ,\t\r\n()>" (the same characters
    // as the object readers' tag tokens).
    static const QString &documentValueDelimiters() { return tagTokenDelimiters(); }

    explicit XTokenizer(const QString &text);

    // The next token taken with `delimiters` (which become the current set),
    // or "NULL" when none is left.
    QString next(const QString &delimiters);
    // The same with the current set.
    QString next();
    // What next(delimiters) would answer, without taking it or changing the
    // current set.
    QString peek(const QString &delimiters) const;

    // The text of a tag: after blanks (and the ">" that may close the tag
    // token) either a quoted text or a CDATA section, taken whole without
    // its markers, or the characters up to endTag, trimmed of characters
    // <= U+0020. A startTag right at the beginning is passed over. The
    // stream then stands after endTag (the end of the text when it is
    // missing).
    QString readText(const QString &endTag, const QString &startTag = QString());
    // After blanks, a quoted text without its quotes, or else the tokens (tag
    // set) up to the next token that starts with "<", joined by one blank.
    QString readWords();
    // Path data up to "</path" (taken), a token starting with another "<"
    // (left), or the end: "m", "l", "q", "c" with 2, 2, 4, 6 numbers, "z",
    // and "evenodd" for the even-odd rule. A number that is not a finite
    // number, or a segment without its start, throws FormatException; more
    // than maxPoints coordinates pairs throw too.
    GeneralPath readPath(int maxPoints = 1000000);

    // The next value as a finite number; FormatException naming `what` else.
    double readNumber(const QString &what);
    // The next value as a finite number when the next token is one (taken),
    // else none (nothing taken).
    std::optional<double> readOptionalNumber();
    // Takes the next tag token when it is `tag`; true when it was.
    bool skipIf(const QString &tag);
    // Takes tag tokens up to and including `tag`; false when the stream
    // ended first.
    bool skipTo(const QString &tag);

    // The next token of `tokenizer` taken with `delimiters` (which becomes
    // its current set), or "NULL" when none is left.
    static QString nextTokenOrEnd(StringTokenizer &tokenizer, const QString &delimiters);
    // The same with the tokenizer's current set.
    static QString nextTokenOrEnd(StringTokenizer &tokenizer);

private:
    void skipBlanks();
    // A quoted text or CDATA section at the position, taken; none when the
    // text does not start with one.
    std::optional<QString> takeQuoted();
};
