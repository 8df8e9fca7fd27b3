#pragma once

#include "util/GeneralPath.h"
#include "util/GlyphRun.h"
#include "util/TextFont.h"
#include "util/TextMetrics.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The text services of the model, in document units and proportional to the
// font size, the same on every thread and under every zoom: fonts are
// measured unhinted on the calling thread's measuring surface, never on the
// device being drawn on. A size that is not a positive finite number
// measures as nothing and draws nothing.
class TextEngine
{
public:
    TextEngine() = delete;

    // The font's line metrics; the height is the pitch between two lines.
    static TextMetrics lineMetrics(const TextFont &font);
    // The advance of the text, trailing blanks included.
    static qreal advance(const TextFont &font, const QString &text);
    // The logical bounds: x 0, y -ascent, the advance, the line height.
    static QRectF stringBounds(const TextFont &font, const QString &text);
    // The advance of every beginning of the text, text.size() + 1 of them:
    // entry i is the advance of the first i characters (inside a grapheme,
    // that of the grapheme's start). Taken in one pass, so that a long
    // paragraph is broken into lines in time linear in its length: the text
    // is shaped in pieces (of a few thousand characters where each makes a
    // glyph of its own, of a few dozen otherwise), cut where a line may break
    // where possible, and the pieces' advances are summed. What the sum
    // leaves out is the kerning across a cut, between the blank before a word
    // and its first letter.
    static QList<qreal> prefixAdvances(const TextFont &font, const QString &text);

    // Lays out one line of text (line terminators in it take no part in the
    // layout) for drawing it or taking its outlines any number of times.
    static GlyphRun layoutLine(const TextFont &font, const QString &text);
    // Lays out and draws in one go; keep the GlyphRun where text is drawn
    // again and again.
    static void drawString(QPainter &painter, const TextFont &font, const QString &text, const QPointF &baseline);
    // The glyph outlines of the text starting on the baseline at `origin`,
    // filling non-zero.
    static GeneralPath glyphOutline(const TextFont &font, const QString &text, const QPointF &origin);
    // Whether the font's own face (the family it resolves to, in its style)
    // has a glyph for the character, a Unicode code point (a character
    // beyond the first plane included). Layout silently takes fallback
    // fonts for the characters a font lacks; a caller that must choose a
    // font of its own asks this first. The size takes no part.
    static bool canDisplay(const TextFont &font, char32_t codePoint);

    // Reference pixels per document unit for the font; 0 when it has no
    // usable size.
    static qreal referenceScale(const TextFont &font);

private:
    // Moves every glyph by the change of advance of the glyphs before it
    // (laidOut: the advances the layout placed them with, per segment);
    // answers the change of the line's width.
    static qreal moveFollowingGlyphs(QList<GlyphRun::Segment> &segments, const QList<QList<qreal>> &laidOut);
};
