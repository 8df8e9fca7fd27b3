#pragma once

#include <QStringView>

#include <optional>

// Reads the numbers of SVG's path and point grammars from a text, keeping
// its position in itself (one scanner per text being read).
//
// A number is an optional sign, digits with at most one point (at least one
// digit in all), and an optional exponent ("e" or "E", an optional sign,
// digits). It ends at the first character that cannot continue it, so
// "10-5" is 10 and -5 and "0.5.5" is 0.5 and .5. Separators before a number
// are blanks, tabs, CR, LF and commas.
class SvgNumberScanner
{
public:
    explicit SvgNumberScanner(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    // The character at the position; a null character at the end.
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }
    void advance() { ++m_pos; }
    qsizetype position() const { return m_pos; }

    void skipSeparators();
    // After the separators: a finite number, or nothing (the position then
    // stands at the first character that could not start one; a number
    // beyond double's range counts as none).
    std::optional<double> readNumber();
    // After the separators: an arc flag, a single "0" or "1"; another number
    // counts as set when it rounds to 1.
    std::optional<bool> readFlag();

    static bool isSeparator(QChar c);
    // A digit, a sign or a point: the start of a number.
    static bool startsNumber(QChar c);

private:
    qsizetype skipDigits(qsizetype from) const;

    QStringView m_text;
    qsizetype m_pos = 0;
};
