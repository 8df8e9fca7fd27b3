#pragma once

#include "util/LineBreaker.h"
#include "util/TextFont.h"

#include <QString>

#include <optional>

// Hands out the lines of a run's text one after the other: the paragraphs
// between its line breaks ("\n", "\r" and "\r\n" alike; a break at the end
// leaves an empty last line) and, when wrapping, the segments that fit the
// widths asked for, broken between words and inside a word only when it alone
// is too wide for its line. Blanks at the end of a segment hang past the
// width.
class RunLineSplitter
{
public:
    RunLineSplitter(const QString &text, const TextFont &font, bool wrap);

    // The first line. When wrapping, it fits into avail and breaks between
    // words only; when not even its first word fits (or avail is not above
    // 0), it is empty and the text starts on the next line (startsWithBreak).
    QString firstLine(qreal avail);
    bool startsWithBreak() const { return m_startsWithBreak; }
    // Whether another line follows.
    bool hasMore() const { return m_more; }
    // The next line, fitting into width when wrapping.
    QString nextLine(qreal width);
    // All that is left as one line, its line breaks as blanks.
    QString rest();

    // True when the text holds a line break.
    static bool hasLineBreak(const QString &text);

private:
    // The end of the paragraph at the position: the next line break or the
    // end of the text.
    int paragraphEnd();
    // The line from the position up to end, which lies at most at the
    // paragraph's end; there the line break is passed.
    QString take(int end, int paragraphEnd);
    LineBreaker &breaker();

    QString m_text;
    TextFont m_font;
    bool m_wrap;
    int m_position = 0;
    bool m_more = true;
    bool m_startsWithBreak = false;
    int m_paragraphEnd = -1;
    // The line break that the last line ended at, -1 for none.
    int m_passedBreak = -1;
    std::optional<LineBreaker> m_breaker;
};
