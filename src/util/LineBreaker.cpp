#include "util/LineBreaker.h"

#include "util/TextEngine.h"
#include "util/TextMeasuringSurface.h"

#include <QTextLayout>

#include <algorithm>

LineBreaker::LineBreaker(const QString &text, const TextFont &font)
    : m_text(text)
    , m_font(font)
{
}

void LineBreaker::setPosition(int position)
{
    m_position = std::clamp(position, 0, int(m_text.size()));
}

int LineBreaker::nextOffset(qreal width, int limit)
{
    limit = std::clamp(limit, 0, int(m_text.size()));
    if (m_position >= limit)
        return limit;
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
