#pragma once

#include "notation/MarkupAttributeMap.h"
#include "notation/MathModeScanner.h"
#include "notation/TextModeScanner.h"

#include <QString>

#include <optional>

class MarkupAttributeParser;

// Splits notation markup into tokens:
//   "{"                 KEYWORD "tspan"
//   "^{", "_{"          KEYWORD "sup", "sub"
//   "\name{"            KEYWORD "name"
//   "}"                 CLOSE
//   "&name", "&name;"   SYMBOL with the symbol's string when the name is
//                       known (SymbolTable), else TEXT with the bare name; a
//                       blank or ";" after the name is consumed
//   "\name"             TEXT "name" (a blank after it is consumed)
//   "\c"                TEXT "c" for any other character c ("\{abc" reads
//                       the letters after the brace too: TEXT "{abc")
//   other characters    TEXT or, in math mode, MATH LETTERS runs (see the
//                       scanners)
// A KEYWORD's "{" may be followed by "$attributes$", the group's attribute
// text; a "{", "}" or the end before the second "$" means there is none and
// the "$" is plain text. Entity names are ASCII letters, digits and "#", at
// most 30 of them. Positions count UTF-16 units. Every token consumes at
// least one character, so reading always reaches END.
//
// One tokenizer serves one parse at a time; every parse makes its own.
class MarkupTokenizer
{
public:
    static constexpr int END = 1;
    static constexpr int KEYWORD = 2;
    static constexpr int CLOSE = 3;
    static constexpr int TEXT = 4;
    static constexpr int MATH_LETTERS = 5;
    static constexpr int SYMBOL = 6;
    // The longest entity name read, in UTF-16 units.
    static constexpr qsizetype MAX_NAME_LENGTH = 30;

    MarkupTokenizer() = default;
    MarkupTokenizer(const MarkupTokenizer &) = delete;
    MarkupTokenizer &operator=(const MarkupTokenizer &) = delete;

    // Starts reading the text from its beginning (a null text counts as
    // empty): no token read yet, depth 0. The mode is kept.
    void setText(const QString &text);
    // Reads the next token and gives its code.
    int next();

    // The current token's code (0 before the first).
    int type() const { return m_type; }
    // The text of a TEXT or MATH LETTERS token, the string of a SYMBOL.
    const QString &value() const { return m_value; }
    // The name of a KEYWORD token.
    const QString &keyword() const { return m_keyword; }
    // The attribute text of a KEYWORD token ("" when it has none).
    const QString &attributeText() const { return m_attributeText; }
    // The group depth: one more from the token after a KEYWORD on, one less
    // at a CLOSE.
    int depth() const { return m_depth; }
    // Set at a CLOSE: true unless the token before it was TEXT or MATH
    // LETTERS (the group ends after a nested group, a symbol or nothing).
    bool closeAfterNonText() const { return m_closeAfterNonText; }

    bool isMathMode() const { return m_mathMode; }
    // Chooses the scanner of the next tokens.
    void setMathMode(bool mathMode) { m_mathMode = mathMode; }

    // The current attribute text read by the parser: none when it is empty.
    std::optional<MarkupAttributeMap> parseAttributes(const MarkupAttributeParser &parser) const;

private:
    const MarkupScanner &scanner() const;
    int setToken(int type);
    // Reads an attribute block after the "{" at the current position.
    void readAttributeBlock();
    // An entity whose "&" is at p.
    int readEntity(qsizetype p);
    // A command whose "\" is at p.
    int readCommand(qsizetype p);
    int readKeyword(const QString &keyword, qsizetype bracePosition);

    QString m_text;
    // The position of the last character consumed.
    qsizetype m_position = -1;
    int m_type = 0;
    int m_previousType = 0;
    QString m_value;
    QString m_keyword;
    QString m_attributeText;
    int m_depth = 0;
    bool m_closeAfterNonText = false;
    bool m_mathMode = false;
    TextModeScanner m_textScanner;
    MathModeScanner m_mathScanner;
};
