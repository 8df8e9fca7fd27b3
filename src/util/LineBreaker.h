#pragma once

#include "util/TextFont.h"

#include <QString>

#include <vector>

// Finds where the lines of a text break within a width, measured in one
// font: at word boundaries, and inside a word when that word alone is wider
// than the line. Blanks at the end of a line hang past the width and belong
// to that line. The breaker walks the text from its position onwards, which
// the caller moves on to each break it takes.
class LineBreaker
{
public:
    LineBreaker(const QString &text, const TextFont &font);

    int position() const { return m_position; }
    void setPosition(int position);

    // The end of the line that starts at the position and fits into `width`
    // document units, at most `limit`: always past the position (by one
    // character at least) while the position is below the limit.
    int nextOffset(qreal width, int limit);

private:
    void breakLines(qreal width, int limit);

    QString m_text;
    TextFont m_font;
    int m_position = 0;

    // The breaks found by the last measurement: the line ends of the text
    // from m_start up to m_limit at m_width.
    int m_start = -1;
    int m_limit = -1;
    qreal m_width = 0.0;
    std::vector<int> m_breaks;
};
