#pragma once

#include <QString>
#include <QtGlobal>

// Splits a text into tokens at single delimiter characters. Delimiters are
// never returned and runs of them never give empty tokens. Taking a token
// with a delimiter set makes that set the current one for every later plain
// nextToken() and hasMoreTokens() (the set is sticky).
class StringTokenizer
{
public:
    // Blank, tab, line feed, carriage return and form feed.
    static const QString &defaultDelimiters();

    explicit StringTokenizer(const QString &text);
    StringTokenizer(const QString &text, const QString &delimiters);
    virtual ~StringTokenizer() = default;

    StringTokenizer(const StringTokenizer &) = default;
    StringTokenizer &operator=(const StringTokenizer &) = default;

    bool hasMoreTokens() const;
    // The next token; throws StellarcException when none is left.
    QString nextToken();
    // Makes `delimiters` the current set, then takes the next token.
    QString nextToken(const QString &delimiters);
    // The tokens left with the current set, without taking them.
    int countTokens() const;

    const QString &delimiters() const { return m_delimiters; }
    // Makes `delimiters` the current set without taking a token.
    void setDelimiters(const QString &delimiters);

protected:
    // The whole text and the reading position, for readers that take raw
    // characters between tokens.
    const QString &text() const { return m_text; }
    qsizetype position() const { return m_position; }
    void setPosition(qsizetype position) { m_position = position; }

private:
    bool isDelimiter(QChar c) const;
    qsizetype skipDelimiters(qsizetype from) const;
    qsizetype scanToken(qsizetype from) const;

    QString m_text;
    QString m_delimiters;
    // The delimiters below U+0080 as bits, so that the scan asks the string
    // only about other characters.
    quint64 m_asciiMask[2] = {0, 0};
    bool m_hasOtherDelimiters = false;
    qsizetype m_position = 0;
};
