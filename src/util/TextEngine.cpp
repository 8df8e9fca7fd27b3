#include "util/TextEngine.h"

#include "util/TextMeasuringSurface.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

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
    if (!usable(font) || text.isEmpty())
        return 0.0;
    QTextLayout layout(singleLine(text), TextMeasuringSurface::current().referenceFont(font));
    layOut(layout);
    if (layout.lineCount() == 0)
        return 0.0;
    return layout.lineAt(0).naturalTextWidth() * font.size() / TextMeasuringSurface::ReferencePixelSize;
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
    QTextLayout layout(singleLine(text), TextMeasuringSurface::current().referenceFont(font));
    layOut(layout);
    if (layout.lineCount() == 0)
        return run;
    const QTextLine line = layout.lineAt(0);
    const qreal s = qreal(font.size()) / TextMeasuringSurface::ReferencePixelSize;
    run.m_advance = line.naturalTextWidth() * s;
    const qreal baseline = line.ascent();
    const QList<QGlyphRun> shaped = layout.glyphRuns();
    for (const QGlyphRun &piece : shaped) {
        const QRawFont raw = piece.rawFont();
        GlyphRun::Segment segment;
        segment.face = TextMeasuringSurface::Face{raw.familyName(), raw.weight() >= QFont::Bold,
                                                  raw.style() != QFont::StyleNormal};
        segment.glyphs = piece.glyphIndexes();
        const QList<QPointF> positions = piece.positions();
        segment.positions.reserve(positions.size());
        for (const QPointF &p : positions)
            segment.positions.append(QPointF(p.x() * s, (p.y() - baseline) * s));
        const QList<QPointF> advances =
            raw.advancesForGlyphIndexes(segment.glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
        segment.advances.reserve(advances.size());
        for (const QPointF &a : advances)
            segment.advances.append(a.x() * s);
        run.m_glyphCount += int(segment.glyphs.size());
        run.m_segments.append(std::move(segment));
    }
    return run;
}

void TextEngine::drawString(QPainter &painter, const TextFont &font, const QString &text, const QPointF &baseline)
{
    layoutLine(font, text).draw(painter, baseline);
}

GeneralPath TextEngine::glyphOutline(const TextFont &font, const QString &text, const QPointF &origin)
{
    return layoutLine(font, text).outline(origin);
}
