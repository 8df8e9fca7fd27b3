/*
 * Cuts a text into lines on demand, moving one position forward through it. Each step finds the
 * end of the current paragraph, takes all of it or the part that the breaker says fits, and passes
 * the line break once the paragraph is used up. firstLine comes first, then nextLine while hasMore
 * holds; rest ends the sequence.
 */
#include "notation/RunLineSplitter.h"

#include <algorithm>

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

} // namespace

RunLineSplitter::RunLineSplitter(const QString &text, const TextFont &font, bool wrap)
    : m_text(text)
    , m_font(font)
    , m_wrap(wrap)
{
}

bool RunLineSplitter::hasLineBreak(const QString &text)
{
    return std::any_of(text.begin(), text.end(), isLineBreak);
}

LineBreaker &RunLineSplitter::breaker()
{
    // Made on first use, so text that is not wrapped needs none. The position is set on each call
    // because take moves on without telling the breaker.
    if (!m_breaker)
        m_breaker.emplace(m_text, m_font, LineBreaker::Mode::WordWise);
    m_breaker->setPosition(m_position);
    return *m_breaker;
}

int RunLineSplitter::paragraphEnd()
{
    // The position only moves on, so the end found last holds until the
    // position passes it.
    if (m_paragraphEnd < m_position) {
        m_paragraphEnd = m_position;
        while (m_paragraphEnd < int(m_text.size()) && !isLineBreak(m_text.at(m_paragraphEnd)))
            ++m_paragraphEnd;
    }
    return m_paragraphEnd;
}

QString RunLineSplitter::firstLine(qreal avail)
{
    const int end = paragraphEnd();
    if (!m_wrap || end == m_position)
        return take(end, end);
    const int fitting = avail > 0.0 ? breaker().firstOffset(avail, end) : m_position;
    // Nothing is consumed here, so nextLine gets the same text again with the width of a fresh
    // line.
    if (fitting == m_position) {
        m_startsWithBreak = true;
        return QString();
    }
    return take(fitting, end);
}

QString RunLineSplitter::nextLine(qreal width)
{
    const int end = paragraphEnd();
    if (!m_wrap || end == m_position)
        return take(end, end);
    return take(breaker().nextOffset(width, end), end);
}

QString RunLineSplitter::take(int end, int paragraphEnd)
{
    const QString line = m_text.mid(m_position, end - m_position);
    m_position = end;
    m_passedBreak = -1;
    if (end < paragraphEnd)
        return line;
    // Only the end of the text ends the sequence: "a\n" gives "a", then an empty last line.
    if (end == int(m_text.size())) {
        m_more = false;
        return line;
    }
    // The line break, "\r\n" as one.
    m_passedBreak = end;
    m_position += m_text.at(end) == u'\r' && end + 1 < int(m_text.size()) && m_text.at(end + 1) == u'\n' ? 2 : 1;
    return line;
}

QString RunLineSplitter::rest()
{
    // A line break just passed parts the rest from the line it joins.
    QString line = m_text.mid(m_passedBreak >= 0 ? m_passedBreak : m_position);
    // The pair goes first, or one break would become two blanks. After the line "a" of "a\nb" the
    // rest is " b".
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : line) {
        if (isLineBreak(c))
            c = u' ';
    }
    m_position = int(m_text.size());
    m_more = false;
    return line;
}
