/*
 * Walks a markup string one token at a time: next() looks at the character after m_position,
 * passes it to the reader for its kind and leaves m_position on the last character taken. The
 * readers for keywords, entities and commands store their strings and end in setToken(), whose
 * code the following next() call keeps as the previous type. That previous type drives the depth
 * count and the flag set at a closing brace, so tokens must be read strictly in order.
 */
#include "notation/MarkupTokenizer.h"

#include "notation/MarkupAttributeParser.h"
#include "notation/SymbolTable.h"

namespace {

const QString SUP = QStringLiteral("sup");
const QString SUB = QStringLiteral("sub");
const QString TSPAN = QStringLiteral("tspan");

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return isAsciiLetter(c) || (u >= u'0' && u <= u'9') || u == u'#';
}

} // namespace

void MarkupTokenizer::setText(const QString &text)
{
    m_text = text;
    // One before the first character, since next() reads at m_position + 1.
    m_position = -1;
    m_type = 0;
    m_previousType = 0;
    m_value.clear();
    m_keyword.clear();
    m_attributeText.clear();
    m_depth = 0;
    m_closeAfterNonText = false;
}

int MarkupTokenizer::next()
{
    m_previousType = m_type;
    // The depth rises one call late: while a KEYWORD is current, depth() is still that of the text
    // around the group, so a box can note it as the depth its own CLOSE returns to. For "{a}" it
    // reads 0 at the brace, 1 at "a" and 0 at the CLOSE.
    if (m_previousType == KEYWORD)
        ++m_depth;
    m_value.clear();
    m_keyword.clear();
    m_attributeText.clear();

    const qsizetype size = m_text.size();
    const qsizetype p = m_position + 1;
    // The position stays put, so further calls give END again.
    if (p >= size)
        return setToken(END);
    const QChar c = m_text[p];
    if (MarkupScanner::opensScript(m_text, p))
        return readKeyword(c == u'^' ? SUP : SUB, p + 1);
    if (c == u'{')
        return readKeyword(TSPAN, p);
    if (c == u'}') {
        m_closeAfterNonText = m_previousType != TEXT && m_previousType != MATH_LETTERS;
        --m_depth;
        m_position = p;
        return setToken(CLOSE);
    }
    if (c == u'&')
        return readEntity(p);
    if (c == u'\\')
        return readCommand(p);
    MarkupScanner::Run run = scanner().scan(m_text, p);
    m_value = std::move(run.value);
    m_position = run.end - 1;
    return setToken(run.type);
}

std::optional<MarkupAttributeMap> MarkupTokenizer::parseAttributes(const MarkupAttributeParser &parser) const
{
    return parser.parse(m_attributeText);
}

const MarkupScanner &MarkupTokenizer::scanner() const
{
    if (m_mathMode)
        return m_mathScanner;
    return m_textScanner;
}

int MarkupTokenizer::setToken(int type)
{
    m_type = type;
    return type;
}

int MarkupTokenizer::readKeyword(const QString &keyword, qsizetype bracePosition)
{
    m_keyword = keyword;
    m_position = bracePosition;
    readAttributeBlock();
    return setToken(KEYWORD);
}

void MarkupTokenizer::readAttributeBlock()
{
    const qsizetype size = m_text.size();
    const qsizetype open = m_position + 1;
    if (open >= size || m_text[open] != u'$')
        return;
    qsizetype close = open + 1;
    while (close < size && m_text[close] != u'$' && m_text[close] != u'{' && m_text[close] != u'}')
        ++close;
    if (close >= size || m_text[close] != u'$')
        return;
    // Nothing has moved until here, which leaves an unfinished block to be read as plain text. For
    // "{$a=1$x}" open is 1 and close is 5: the text is "a=1" and the next token starts at "x".
    m_attributeText = m_text.mid(open + 1, close - open - 1);
    m_position = close;
}

int MarkupTokenizer::readEntity(qsizetype p)
{
    const qsizetype size = m_text.size();
    const qsizetype start = p + 1;
    qsizetype end = start;
    while (end < size && end - start < MAX_NAME_LENGTH && isNameCharacter(m_text[end]))
        ++end;
    // For "&beta;x" the name is "beta", end is 5 and the ";" is taken too; for "&beta+" the "+" is
    // left for the next token.
    const QString name = m_text.mid(start, end - start);
    // A blank or ";" that ends the name belongs to the entity.
    if (end < size && (m_text[end] == u' ' || m_text[end] == u';'))
        m_position = end;
    else
        m_position = end - 1;
    const QString symbol = SymbolTable::lookupSymbol(name);
    if (symbol.isEmpty()) {
        m_value = name;
        return setToken(TEXT);
    }
    m_value = symbol;
    return setToken(SYMBOL);
}

int MarkupTokenizer::readCommand(qsizetype p)
{
    const qsizetype size = m_text.size();
    qsizetype i = p + 1;
    // A backslash that ends the text is swallowed and read as END.
    if (i >= size) {
        m_position = p;
        return setToken(END);
    }
    const QChar first = m_text[i];
    if (!isAsciiLetter(first) && first != u'{') {
        // An escaped character, a surrogate pair taken whole.
        const qsizetype length =
            first.isHighSurrogate() && i + 1 < size && m_text[i + 1].isLowSurrogate() ? 2 : 1;
        m_value = m_text.mid(i, length);
        m_position = i + length - 1;
        return setToken(TEXT);
    }
    // A word of letters; an escaped "{" starts the word.
    const qsizetype start = i;
    if (first == u'{')
        ++i;
    while (i < size && isAsciiLetter(m_text[i]))
        ++i;
    const QString word = m_text.mid(start, i - start);
    // Only a "{" directly after the word makes a keyword: "\ab {" gives TEXT "ab" and then a plain
    // group.
    if (i < size && m_text[i] == u'{')
        return readKeyword(word, i);
    // A blank after the word belongs to the command; anything else (a
    // script group too) starts the next token.
    m_position = i < size && m_text[i] == u' ' ? i : i - 1;
    m_value = word;
    return setToken(TEXT);
}
