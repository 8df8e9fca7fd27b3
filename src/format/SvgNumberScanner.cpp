/*
 * Finds the extent of SVG numbers by hand and leaves the conversion to NumberParser. readNumber
 * looks ahead with local indices and moves m_pos past a number only on success, so a failed read
 * skips just the separators. readFlag tries a single digit first and then falls back on
 * readNumber.
 */
#include "format/SvgNumberScanner.h"

#include "util/MathUtil.h"
#include "util/NumberParser.h"

namespace {

bool isDigit(QChar c)
{
    // Only ASCII digits count; QChar::isDigit would also accept those of other scripts.
    return c >= u'0' && c <= u'9';
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}

} // namespace

bool SvgNumberScanner::isSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u',';
}

bool SvgNumberScanner::startsNumber(QChar c)
{
    return isDigit(c) || isSign(c) || c == u'.';
}

void SvgNumberScanner::skipSeparators()
{
    while (!atEnd() && isSeparator(m_text.at(m_pos)))
        ++m_pos;
}

qsizetype SvgNumberScanner::skipDigits(qsizetype from) const
{
    while (from < m_text.size() && isDigit(m_text.at(from)))
        ++from;
    return from;
}

std::optional<double> SvgNumberScanner::readNumber()
{
    skipSeparators();
    const qsizetype start = m_pos;
    qsizetype end = start;
    if (end < m_text.size() && isSign(m_text.at(end)))
        ++end;
    const qsizetype integerEnd = skipDigits(end);
    qsizetype mantissaEnd = integerEnd;
    bool hasDigits = integerEnd > end;
    if (mantissaEnd < m_text.size() && m_text.at(mantissaEnd) == u'.') {
        const qsizetype fractionEnd = skipDigits(mantissaEnd + 1);
        // "5." and ".5" both have a digit and pass; "." alone has none and fails below.
        hasDigits = hasDigits || fractionEnd > mantissaEnd + 1;
        mantissaEnd = fractionEnd;
    }
    if (!hasDigits)
        return std::nullopt;
    end = mantissaEnd;
    // An exponent only when digits follow the letter (and its sign).
    if (end < m_text.size() && (m_text.at(end) == u'e' || m_text.at(end) == u'E')) {
        qsizetype exponent = end + 1;
        if (exponent < m_text.size() && isSign(m_text.at(exponent)))
            ++exponent;
        const qsizetype exponentEnd = skipDigits(exponent);
        // In "2em" no digit follows the "e", so end stays 1: the number is 2 and "em" is left
        // unread.
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    const std::optional<double> value = NumberParser::parseFiniteDouble(m_text.sliced(start, end - start));
    if (!value)
        return std::nullopt;
    m_pos = end;
    return value;
}

std::optional<bool> SvgNumberScanner::readFlag()
{
    skipSeparators();
    const QChar c = peek();
    // Flags may stand without a separator: "01" is read as false, then true, where readNumber
    // would take both digits as one number.
    if (c == u'0' || c == u'1') {
        ++m_pos;
        return c == u'1';
    }
    if (const std::optional<double> value = readNumber())
        return MathUtil::roundToLong(*value) == 1;
    return std::nullopt;
}
