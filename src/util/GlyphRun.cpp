/*
 * Draws a laid-out line and gives its outlines from stored glyphs and positions. Callers number
 * glyphs across the whole line, and locate() turns that number into a segment and an index.
 * Outlines come from the measuring surface at its reference size and are scaled to the font's
 * size, while positions are already in document units.
 */
#include "util/GlyphRun.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTransform>

std::pair<const GlyphRun::Segment *, qsizetype> GlyphRun::locate(int glyph) const
{
    // With segments of 5 and 3 glyphs, glyph 6 is index 1 of the second. A number past the end
    // gives a null segment, for which the accessors return empty values; glyph must not be
    // negative.
    qsizetype index = glyph;
    for (const Segment &segment : m_segments) {
        if (index < segment.glyphs.size())
            return {&segment, index};
        index -= segment.glyphs.size();
    }
    return {nullptr, 0};
}

qreal GlyphRun::scale() const
{
    return qreal(m_font.size()) / TextMeasuringSurface::ReferencePixelSize;
}

QPointF GlyphRun::glyphPosition(int glyph) const
{
    const auto [segment, index] = locate(glyph);
    return segment ? segment->positions.at(index) : QPointF();
}

qreal GlyphRun::glyphAdvance(int glyph) const
{
    const auto [segment, index] = locate(glyph);
    return segment ? segment->advances.at(index) : 0.0;
}

GeneralPath GlyphRun::glyphOutline(int glyph) const
{
    const auto [segment, index] = locate(glyph);
    if (!segment)
        return GeneralPath(GeneralPath::WIND_NON_ZERO);
    const qreal s = scale();
    GeneralPath path = GeneralPath::fromPainterPath(
        TextMeasuringSurface::current().referenceGlyphPath(segment->face, segment->glyphs.at(index)));
    path.transform(QTransform::fromScale(s, s));
    path.setWindingRule(GeneralPath::WIND_NON_ZERO);
    return path;
}

void GlyphRun::draw(QPainter &painter, const QPointF &origin) const
{
    if (m_glyphCount == 0)
        return;
    const bool antiAliased = painter.testRenderHint(QPainter::TextAntialiasing);
    TextMeasuringSurface &surface = TextMeasuringSurface::current();
    for (const Segment &segment : m_segments) {
        const QRawFont raw = surface.drawingFont(segment.face, antiAliased, m_font.size());
        // A face without a usable font is left out; the other segments are still drawn.
        if (!raw.isValid())
            continue;
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(segment.glyphs);
        run.setPositions(segment.positions);
        painter.drawGlyphRun(origin, run);
    }
}

GeneralPath GlyphRun::outline(const QPointF &origin) const
{
    // Setting a fill rule on an empty QPainterPath would add a move to the
    // origin: the rule is set on the result.
    QPainterPath path;
    TextMeasuringSurface &surface = TextMeasuringSurface::current();
    const qreal s = scale();
    for (const Segment &segment : m_segments) {
        for (qsizetype i = 0; i < segment.glyphs.size(); ++i) {
            const QPointF at = origin + segment.positions.at(i);
            // QTransform applies the last call first, so a glyph is scaled and then moved: with s
            // = 0.5 and at = (100, 20), the point (10, 0) lands on (105, 20).
            QTransform place;
            place.translate(at.x(), at.y());
            place.scale(s, s);
            path.addPath(place.map(surface.referenceGlyphPath(segment.face, segment.glyphs.at(i))));
        }
    }
    GeneralPath outline = GeneralPath::fromPainterPath(path);
    outline.setWindingRule(GeneralPath::WIND_NON_ZERO);
    return outline;
}
