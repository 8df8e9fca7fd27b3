#pragma once

#include "util/TextFont.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QTextBoundaryFinder;

// Finds where the lines of a text break within a width, measured in one
// font: at word boundaries, and inside a word when that word alone is wider
// than the line. Blanks at the end of a line hang past the width and belong
// to that line. The breaker walks the text from its position onwards, which
// the caller moves on to each break it takes.
//
// Two modes measure the lines. TextLayout (plain text) lets Qt's text layout
// break the text, one width for every line. WordWise (notation) breaks at the
// line-break opportunities of QTextBoundaryFinder, measured by the text
// engine's prefix advances taken once for the whole text, so that any
// sequence of widths breaks a paragraph in time linear in its length; its
// firstOffset breaks between words only, for a line that already holds text.
class LineBreaker
{
public:
    enum class Mode { TextLayout, WordWise };

    LineBreaker(const QString &text, const TextFont &font, Mode mode = Mode::TextLayout);
    ~LineBreaker();
    LineBreaker(const LineBreaker &) = delete;
    LineBreaker &operator=(const LineBreaker &) = delete;

    int position() const { return m_position; }
    void setPosition(int position);

    // The end of the line that starts at the position and fits into `width`
    // document units, at most `limit`: always past the position (by one
    // character at least) while the position is below the limit.
    int nextOffset(qreal width, int limit);
    // WordWise: the end of the longest line from the position up to a word
    // boundary (or the limit) that fits into `width`; the position itself
    // when not even the first word fits. The limit when the position is at
    // or past it.
    int firstOffset(qreal width, int limit);

private:
    void breakLines(qreal width, int limit);
    // WordWise measuring, made on first use.
    void prepareWordWise();
    // The width of the line [m_position, end) without its trailing blanks.
    qreal lineWidth(int end) const;
    int nextGrapheme(int position);

    QString m_text;
    TextFont m_font;
    Mode m_mode;
    int m_position = 0;

    // TextLayout: the breaks found by the last measurement, the line ends of
    // the text from m_start up to m_limit at m_width.
    int m_start = -1;
    int m_limit = -1;
    qreal m_width = 0.0;
    std::vector<int> m_breaks;

    // WordWise: the advance of every beginning of the text and the places
    // where a line may break (0 excluded, the end included).
    bool m_prepared = false;
    QList<qreal> m_prefix;
    std::vector<int> m_opportunities;
    std::unique_ptr<QTextBoundaryFinder> m_graphemes;
};
