#include "util/TextEngine.h"

#include "util/TextMeasuringSurface.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// With wrapping off a line holds all of its text whatever its width; the
// width only has to keep inside Qt's fixed-point range.
constexpr qreal UnboundedWidth = 1.0e7;

bool usable(const TextFont &font)
{
    return std::isfinite(font.size()) && font.size() > 0.0f;
}

// Paragraph and line separators would open a second line in QTextLayout.
QString singleLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line;
}

// Lays the text out as one line at the reference size.
void layOut(QTextLayout &layout)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(UnboundedWidth);
    layout.endLayout();
}

QList<qreal> designAdvances(const QRawFont &raw, const QList<quint32> &glyphs)
{
    QList<qreal> advances;
    advances.reserve(glyphs.size());
    for (const QPointF &a : raw.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics))
        advances.append(a.x());
    return advances;
}

// A glyph of the line at its reference position, for moving the glyphs
// that follow a missing glyph whose advance changed.
struct PlacedGlyph
{
    qreal x;
    qsizetype segment;
    qsizetype index;
    // Reference advance the layout gave the glyph, and the one it has now.
    qreal laidOut;
    qreal now;
};

} // namespace

qreal TextEngine::referenceScale(const TextFont &font)
{
    return usable(font) ? TextMeasuringSurface::ReferencePixelSize / qreal(font.size()) : 0.0;
}

TextMetrics TextEngine::lineMetrics(const TextFont &font)
{
    if (!usable(font))
        return {};
    const TextMetrics reference = TextMeasuringSurface::current().referenceMetrics(font);
    const qreal s = qreal(font.size()) / TextMeasuringSurface::ReferencePixelSize;
    return TextMetrics{reference.ascent * s, reference.descent * s, reference.leading * s,
                       reference.underlineThickness * s};
}

qreal TextEngine::advance(const TextFont &font, const QString &text)
{
    // Measured as drawn: the layout's own width counts missing glyphs with
    // the stand-in's advance.
    return layoutLine(font, text).advance();
}

QRectF TextEngine::stringBounds(const TextFont &font, const QString &text)
{
    const TextMetrics metrics = lineMetrics(font);
    return QRectF(0.0, -metrics.ascent, advance(font, text), metrics.height());
}

GlyphRun TextEngine::layoutLine(const TextFont &font, const QString &text)
{
    GlyphRun run;
    run.m_text = text;
    run.m_font = font;
    if (!usable(font) || text.isEmpty())
        return run;
    TextMeasuringSurface &surface = TextMeasuringSurface::current();
    QTextLayout layout(singleLine(text), surface.referenceFont(font));
    layOut(layout);
    if (layout.lineCount() == 0)
        return run;
    const QTextLine line = layout.lineAt(0);
    qreal width = line.naturalTextWidth();
    const qreal baseline = line.ascent();
    // Reference units until every glyph has its place.
    QList<QList<qreal>> laidOut;
    bool replaced = false;
    const QList<QGlyphRun> shaped = layout.glyphRuns();
    for (const QGlyphRun &piece : shaped) {
        const QRawFont raw = piece.rawFont();
        GlyphRun::Segment segment;
        segment.glyphs = piece.glyphIndexes();
        QList<qreal> advances;
        if (TextMeasuringSurface::isRealFace(raw)) {
            segment.face = TextMeasuringSurface::faceOf(raw);
            segment.advances = designAdvances(raw, segment.glyphs);
            advances = segment.advances;
        } else {
            // Characters no font covers show the missing-glyph form of the
            // element's own font, with that font's advance; the text keeps
            // them as they are.
            const TextMeasuringSurface::MissingGlyph &missing = surface.missingGlyph(font);
            if (!missing.face)
                continue;
            segment.face = *missing.face;
            segment.advances = QList<qreal>(segment.glyphs.size(), missing.advance);
            advances = raw.isValid() ? designAdvances(raw, segment.glyphs) : segment.advances;
            segment.glyphs = QList<quint32>(segment.glyphs.size(), TextMeasuringSurface::MissingGlyphIndex);
            replaced = true;
        }
        const QList<QPointF> positions = piece.positions();
        segment.positions.reserve(positions.size());
        for (const QPointF &p : positions)
            segment.positions.append(QPointF(p.x(), p.y() - baseline));
        run.m_glyphCount += int(segment.glyphs.size());
        run.m_segments.append(std::move(segment));
        laidOut.append(std::move(advances));
    }
    if (replaced)
        width += moveFollowingGlyphs(run.m_segments, laidOut);

    const qreal s = qreal(font.size()) / TextMeasuringSurface::ReferencePixelSize;
    run.m_advance = width * s;
    for (GlyphRun::Segment &segment : run.m_segments) {
        for (QPointF &p : segment.positions)
            p *= s;
        for (qreal &a : segment.advances)
            a *= s;
    }
    return run;
}

qreal TextEngine::moveFollowingGlyphs(QList<GlyphRun::Segment> &segments, const QList<QList<qreal>> &laidOut)
{
    QList<PlacedGlyph> placed;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const GlyphRun::Segment &segment = segments.at(i);
        for (qsizetype j = 0; j < segment.glyphs.size(); ++j)
            placed.append(PlacedGlyph{segment.positions.at(j).x(), i, j, laidOut.at(i).at(j), segment.advances.at(j)});
    }
    // Visual order; glyphs at one place keep the order of the layout.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PlacedGlyph &a, const PlacedGlyph &b) { return a.x < b.x; });
    qreal shift = 0.0;
    for (const PlacedGlyph &glyph : placed) {
        segments[glyph.segment].positions[glyph.index].rx() += shift;
        shift += glyph.now - glyph.laidOut;
    }
    return shift;
}

void TextEngine::drawString(QPainter &painter, const TextFont &font, const QString &text, const QPointF &baseline)
{
    layoutLine(font, text).draw(painter, baseline);
}

GeneralPath TextEngine::glyphOutline(const TextFont &font, const QString &text, const QPointF &origin)
{
    return layoutLine(font, text).outline(origin);
}
