#pragma once

#include "util/GeneralPath.h"
#include "util/TextFont.h"
#include "util/TextMeasuringSurface.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <utility>

class QPainter;

// One line of text laid out once: its glyphs with their positions and
// advances in document units, relative to the start of the line on its
// baseline. Drawing it re-shapes nothing, and the same glyphs land on the
// same document positions under any painter transform. The data is plain, so
// a run laid out on one thread may be drawn on another. Made by TextEngine.
class GlyphRun
{
public:
    GlyphRun() = default;

    const QString &text() const { return m_text; }
    const TextFont &font() const { return m_font; }
    // The advance of the whole line, trailing blanks included.
    qreal advance() const { return m_advance; }
    bool isEmpty() const { return m_glyphCount == 0; }

    // The glyphs in visual order.
    int glyphCount() const { return m_glyphCount; }
    QPointF glyphPosition(int glyph) const;
    qreal glyphAdvance(int glyph) const;
    // The outline of one glyph with its origin at (0, 0), filling non-zero.
    GeneralPath glyphOutline(int glyph) const;

    // Draws the line with its start on the baseline at `origin`, in the
    // painter's pen brush. Glyph edges are anti-aliased when the painter's
    // text anti-aliasing hint is on, and only then.
    void draw(QPainter &painter, const QPointF &origin) const;
    // The glyph outlines of the line starting at `origin`, filling non-zero.
    GeneralPath outline(const QPointF &origin) const;

private:
    friend class TextEngine;

    // The glyphs of one face; fallback fonts for missing characters make
    // further segments.
    struct Segment
    {
        TextMeasuringSurface::Face face;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        QList<qreal> advances;
    };

    // The segment and the index inside it of a glyph of the line.
    std::pair<const Segment *, qsizetype> locate(int glyph) const;
    // Document units per reference pixel.
    qreal scale() const;

    QString m_text;
    TextFont m_font;
    qreal m_advance = 0.0;
    int m_glyphCount = 0;
    QList<Segment> m_segments;
};
