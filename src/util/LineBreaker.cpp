#include "util/LineBreaker.h"

#include "util/TextEngine.h"
#include "util/TextMeasuringSurface.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

LineBreaker::LineBreaker(const QString &text, const TextFont &font, Mode mode)
    : m_text(text)
    , m_font(font)
    , m_mode(mode)
{
}

LineBreaker::~LineBreaker() = default;

void LineBreaker::setPosition(int position)
{
    m_position = std::clamp(position, 0, int(m_text.size()));
}

int LineBreaker::nextOffset(qreal width, int limit)
{
    limit = std::clamp(limit, 0, int(m_text.size()));
    if (m_position >= limit)
        return limit;
    if (m_mode == Mode::WordWise) {
        const int words = firstOffset(width, limit);
        if (words > m_position)
            return words;
        // The first word alone is wider than the line: it breaks after its
        // last grapheme that fits, or after its first.
        const auto next = std::upper_bound(m_opportunities.begin(), m_opportunities.end(), m_position);
        const int wordEnd = next == m_opportunities.end() ? limit : std::min(*next, limit);
        int end = std::min(nextGrapheme(m_position), limit);
        while (end < wordEnd) {
            const int grapheme = nextGrapheme(end);
            if (grapheme > wordEnd || !(m_prefix.at(grapheme) - m_prefix.at(m_position) <= width))
                break;
            end = grapheme;
        }
        return end;
    }
    // One measurement serves the whole walk through a paragraph: the caller
    // moves from break to break with the same width and limit.
    const bool measured = m_limit == limit && m_width == width && m_start <= m_position
        && (m_position == m_start || std::binary_search(m_breaks.begin(), m_breaks.end(), m_position));
    if (!measured)
        breakLines(width, limit);
    const auto next = std::upper_bound(m_breaks.begin(), m_breaks.end(), m_position);
    return next == m_breaks.end() ? limit : *next;
}

void LineBreaker::breakLines(qreal width, int limit)
{
    m_start = m_position;
    m_limit = limit;
    m_width = width;
    m_breaks.clear();

    const qreal scale = TextEngine::referenceScale(m_font);
    if (scale <= 0.0) {
        // A font that measures nothing fits everything on one line.
        m_breaks.push_back(limit);
        return;
    }
    QString segment = m_text.mid(m_start, limit - m_start);
    // Line terminators inside the segment are measured as the blanks they
    // stand for; the caller breaks at them itself.
    for (QChar &c : segment) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    QTextLayout layout(segment, TextMeasuringSurface::current().referenceFont(m_font));
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // Kept inside Qt's fixed-point range; no width at all (or NaN) puts one
    // character on each line.
    const qreal lineWidth = width > 0.0 ? std::min(width * scale, 1.0e7) : 0.0;
    int end = m_start;
    while (end < limit) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        int next = m_start + line.textStart() + line.textLength();
        if (next <= end)
            next = end + 1;
        end = std::min(next, limit);
        m_breaks.push_back(end);
    }
    layout.endLayout();
    if (m_breaks.empty() || m_breaks.back() < limit)
        m_breaks.push_back(limit);
}

int LineBreaker::firstOffset(qreal width, int limit)
{
    limit = std::clamp(limit, 0, int(m_text.size()));
    if (m_position >= limit)
        return limit;
    prepareWordWise();
    // Lines grow with their end, so the walk stops at the first that is too
    // wide; a width that is no number fits nothing.
    int fitting = m_position;
    for (auto next = std::upper_bound(m_opportunities.begin(), m_opportunities.end(), m_position);; ++next) {
        const int end = next == m_opportunities.end() || *next >= limit ? limit : *next;
        if (!(lineWidth(end) <= width))
            break;
        fitting = end;
        if (end == limit)
            break;
    }
    return fitting;
}

void LineBreaker::prepareWordWise()
{
    if (m_prepared)
        return;
    m_prepared = true;
    m_prefix = TextEngine::prefixAdvances(m_font, m_text);
    QTextBoundaryFinder opportunities(QTextBoundaryFinder::Line, m_text);
    for (qsizetype at = opportunities.toNextBoundary(); at > 0; at = opportunities.toNextBoundary())
        m_opportunities.push_back(int(at));
}

qreal LineBreaker::lineWidth(int end) const
{
    int visible = end;
    while (visible > m_position && m_text.at(visible - 1).isSpace())
        --visible;
    return m_prefix.at(visible) - m_prefix.at(m_position);
}

int LineBreaker::nextGrapheme(int position)
{
    // Asked for only where a word is too long for its line.
    if (!m_graphemes)
        m_graphemes = std::make_unique<QTextBoundaryFinder>(QTextBoundaryFinder::Grapheme, m_text);
    m_graphemes->setPosition(position);
    const qsizetype next = m_graphemes->toNextBoundary();
    return next > position ? int(next) : int(m_text.size());
}
