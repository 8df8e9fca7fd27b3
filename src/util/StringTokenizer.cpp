/*
 * Walks a text from a reading position and cuts out the runs of characters between delimiters.
 * setDelimiters() turns the current set into a bit mask that isDelimiter() reads, and the two
 * scans built on it serve both the calls that only look ahead and nextToken(), which moves the
 * position.
 */
#include "util/StringTokenizer.h"

#include "util/StellarcException.h"

const QString &StringTokenizer::defaultDelimiters()
{
    static const QString delimiters = QStringLiteral(" \t\n\r\f");
    return delimiters;
}

StringTokenizer::StringTokenizer(const QString &text)
    : StringTokenizer(text, defaultDelimiters())
{
}

StringTokenizer::StringTokenizer(const QString &text, const QString &delimiters)
    : m_text(text)
{
    setDelimiters(delimiters);
}

void StringTokenizer::setDelimiters(const QString &delimiters)
{
    // A null string equals an empty one in Qt; the null test lets a first empty set be stored.
    if (delimiters == m_delimiters && !m_delimiters.isNull())
        return;
    m_delimiters = delimiters;
    m_asciiMask[0] = m_asciiMask[1] = 0;
    m_hasOtherDelimiters = false;
    for (const QChar c : delimiters) {
        const char16_t code = c.unicode();
        // For example '|' has code 124: word 124 >> 6 = 1, bit 124 & 63 = 60.
        if (code < 128)
            m_asciiMask[code >> 6] |= quint64(1) << (code & 63);
        else
            m_hasOtherDelimiters = true;
    }
}

bool StringTokenizer::isDelimiter(QChar c) const
{
    const char16_t code = c.unicode();
    if (code < 128)
        return (m_asciiMask[code >> 6] >> (code & 63)) & 1;
    return m_hasOtherDelimiters && m_delimiters.contains(c);
}

qsizetype StringTokenizer::skipDelimiters(qsizetype from) const
{
    qsizetype i = from;
    while (i < m_text.size() && isDelimiter(m_text.at(i)))
        ++i;
    return i;
}

qsizetype StringTokenizer::scanToken(qsizetype from) const
{
    qsizetype i = from;
    while (i < m_text.size() && !isDelimiter(m_text.at(i)))
        ++i;
    return i;
}

bool StringTokenizer::hasMoreTokens() const
{
    return skipDelimiters(m_position) < m_text.size();
}

QString StringTokenizer::nextToken()
{
    // Nothing is stored until a token is found, so a throw leaves the position as it was.
    const qsizetype start = skipDelimiters(m_position);
    if (start >= m_text.size())
        throw StellarcException(QStringLiteral("No more tokens"));
    // The position stays on the delimiter after the token, so that a later
    // change of the set decides whether that character starts the next token.
    m_position = scanToken(start);
    return m_text.mid(start, m_position - start);
}

QString StringTokenizer::nextToken(const QString &delimiters)
{
    // The set stays changed even when no token is left and nextToken() throws.
    setDelimiters(delimiters);
    return nextToken();
}

int StringTokenizer::countTokens() const
{
    int count = 0;
    qsizetype i = skipDelimiters(m_position);
    while (i < m_text.size()) {
        ++count;
        i = skipDelimiters(scanToken(i));
    }
    return count;
}
