#pragma once

#include "util/GeneralPath.h"
#include "util/GlyphRun.h"
#include "util/TextFont.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPainter;
class RunRange;

class TextRun;
using TextRunPtr = std::shared_ptr<TextRun>;
using TextRunList = QList<TextRunPtr>;

// One laid-out piece of notation text: a string in one font with its colours
// and decorations. Its pen position (x, y) is the start of the first line's
// baseline in the text element's coordinates (y grows downwards); boxes move
// it by the offsets, the markup by dx and dy. A single line is drawn at
// (x + xOffset + dx, y + yOffset + dy); when the line layout has split the
// text, line i is drawn at (lineXs[i] + xOffset, lineYs[i] + yOffset + dy).
//
// A run without a font of its own is measured and drawn in its fallback font,
// the font of the element it was laid out for, never in a painter's font.
// Measuring and drawing are device independent. The caches are filled on
// first use and dropped by invalidate, which every position change calls.
//
// Runs belong to the run list of their layout; prev is the run before this
// one in reading order (the base of a script or a stacked part for the
// first run of that part), a run of the same list that outlives this one.
class TextRun
{
public:
    // An empty run.
    TextRun();
    explicit TextRun(const QString &text);
    // The font only stands beside the text for callers that have one at
    // hand; the run takes none from it (setFont gives a run its font).
    TextRun(const QString &text, const TextFont &font);
    virtual ~TextRun() = default;

    // The rectangle of getBounds.
    virtual QRectF bounds2D() const;
    // The glyph outlines of every line at its draw position, filling
    // non-zero, with the stroked decoration lines when one is on.
    virtual GeneralPath getOutline() const;
    // None: the fallback font.
    virtual void setFont(const std::optional<TextFont> &font);
    // Draws the outline: fills it with the run's fill, else with the default
    // fill unless noFill (a default fill of Qt::NoBrush fills nothing), then
    // strokes it with the run's stroke colour or the default stroke when
    // there is either (a default stroke of Qt::NoPen is none). The background
    // is filled first. The painter's state is restored.
    virtual void paint(bool noFill, const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const;
    // Draws the text in the run's fill, else the default fill (else the
    // painter's pen), with its background and decorations. A run with a
    // stroke colour, or a default stroke that is not Qt::NoPen, is drawn as
    // its outline by paint(isNoFill(), ...). An empty text draws nothing.
    virtual void draw(const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const;
    // The right edge: the extent when it is cached and the actual edge is
    // not asked for; otherwise the draw x plus the width of a single line,
    // or the last line's x + xOffset plus its width.
    virtual qreal getRight(bool actual) const;
    // One logical rectangle per line in the run's font (0, -ascent, advance,
    // ascent + descent + leading), raised to the height of a line of letters
    // when it is less than half the font size, at the line's draw position.
    virtual GeneralPath getBounds() const;
    virtual void invalidate();
    // Whether the line layout may split the text at its line breaks and wrap
    // it.
    virtual bool isBreakable() const { return m_breakable; }
    // A drawn symbol: on a wrapping line, a breakable one that does not wrap
    // content moves to the start of the next line when it is at least as
    // wide as the room left.
    virtual bool isSymbolShape() const { return false; }
    // Whether a background colour fills the run's logical bounds before the
    // run is drawn (a symbol may draw without it).
    virtual bool paintsBackground() const { return true; }
    // A run that only makes room and draws nothing (a list label spacer).
    virtual bool isSpacer() const { return false; }
    // A shape made from the runs it encloses answers true: the line layout
    // then builds it over the line's range instead of placing it as text.
    virtual bool wrapsContent() const { return false; }
    // Builds the shape over the runs of its line (those placed before it on
    // the line, measured), once its own position is set; the runs it moves
    // are measured again afterwards.
    virtual void build(const RunRange &range);
    // The runs in no run list that this run places, draws and answers for
    // (the cells of a matrix), in drawing order; none here.
    virtual TextRunList heldRuns() const { return {}; }
    // The runs, each followed by the runs it holds (and theirs): every run
    // that a walk over a layout's runs for outlines or export must see.
    static TextRunList withHeldRuns(const TextRunList &runs);

    const QString &getText() const { return m_text; }
    void setText(const QString &text);

    const std::optional<TextFont> &getFont() const { return m_font; }
    // The element's font, for a run without one of its own.
    const TextFont &getFallbackFont() const { return m_fallbackFont; }
    void setFallbackFont(const TextFont &font);
    // The font the run is measured and drawn in.
    TextFont fontFor() const { return m_font.value_or(m_fallbackFont); }

    const std::optional<QBrush> &getFill() const { return m_fill; }
    // Sets the fill as the markup's "fg" gives it: none marks the run as not
    // filled.
    void setFill(const std::optional<QBrush> &fill);
    bool isFillSet() const { return m_fillSet; }
    bool isNoFill() const { return m_noFill; }
    const std::optional<QColor> &getBackground() const { return m_background; }
    void setBackground(const std::optional<QColor> &background);
    // The colour that outlines the glyphs.
    const std::optional<QColor> &getStroke() const { return m_stroke; }
    void setStroke(const std::optional<QColor> &stroke) { m_stroke = stroke; }

    qreal getX() const { return m_x; }
    qreal getY() const { return m_y; }
    bool isXSet() const { return m_xSet; }
    bool isYSet() const { return m_ySet; }
    // Sets the position; marks it as given by the markup only when flag is
    // true (a position once marked stays marked).
    void setX(bool flag, qreal x);
    void setY(bool flag, qreal y);
    qreal getXOffset() const { return m_xOffset; }
    qreal getYOffset() const { return m_yOffset; }
    void setXOffset(qreal xOffset) { changeLayout(m_xOffset, xOffset); }
    void setYOffset(qreal yOffset) { changeLayout(m_yOffset, yOffset); }
    qreal getDx() const { return m_dx; }
    qreal getDy() const { return m_dy; }
    void setDx(qreal dx) { changeLayout(m_dx, dx); }
    void setDy(qreal dy) { changeLayout(m_dy, dy); }

    TextRun *getPrev() const { return m_prev; }
    void setPrev(TextRun *prev) { m_prev = prev; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    // The first run of a script or a stacked part: it starts at its
    // predecessor's own right edge.
    bool isAttached() const { return m_attached; }
    void setAttached(bool attached) { m_attached = attached; }

    const QString &getHref() const { return m_href; }
    // A link is underlined unless underlining was switched off, and blue
    // (0, 0, 255) unless a fill was set.
    void setHref(const QString &href);

    // The largest right edge of this run and of every run after it whose
    // chain of prev links reaches it.
    qreal getExtent() const { return m_extent; }
    bool isExtentCached() const { return m_extentCached; }
    // Gives this run and every run up its prev chain the extent x where
    // they have none or a smaller one.
    void propagateExtent(qreal x);

    // The stroke of the decoration lines: width 1.5 until they are made,
    // then the width of the font's lines (see getDecorationPath).
    QPen getDecorationStroke() const;
    bool isUnderline() const { return m_underline; }
    // Switching underlining off is recorded (isUnderlineOff): a link then
    // stays without one.
    void setUnderline(bool underline);
    bool isUnderlineOff() const { return m_underlineOff; }
    bool isOverline() const { return m_overline; }
    void setOverline(bool overline) { changeLayout(m_overline, overline); }
    bool isLineThrough() const { return m_lineThrough; }
    void setLineThrough(bool lineThrough) { changeLayout(m_lineThrough, lineThrough); }
    // The decoration lines of every line, each as long as the line's advance
    // from its draw x, relative to its baseline: the underline at
    // (descent + leading) / 2, the overline at 1.5 * thickness - ascent and
    // the line through halfway between the two, in the metrics of the
    // run's font. They are stroked with butt caps and bevel joins, as wide as
    // the font's line thickness for a bold font and half of it plus 0.25
    // otherwise. Empty when no decoration is on.
    GeneralPath getDecorationPath() const;

    // The pen positions and texts of the lines the layout split the text
    // into; empty while the run is one line.
    const QList<qreal> &getLineXs() const { return m_lineXs; }
    const QList<qreal> &getLineYs() const { return m_lineYs; }
    const QStringList &getLines() const { return m_lines; }
    // The three lists are as long as each other (longer ones are cut to the
    // shortest).
    void setLines(const QList<qreal> &ys, const QList<qreal> &xs, const QStringList &lines);
    // The lines the run is drawn on: those it was split into, else 1.
    qsizetype lineCount() const { return hasLines() ? m_lines.size() : 1; }
    // The logical rectangle of one of them at its draw position.
    QRectF lineBounds(qsizetype line) const { return lineBoxes().at(line); }
    // Moves one of them sideways by dx (the run's x goes with its first);
    // the glyphs are not laid out again.
    void moveLine(qsizetype line, qreal dx);

    // The x at which continuation lines start.
    qreal getIndentX() const { return m_indentX; }
    void setIndentX(qreal indentX) { m_indentX = indentX; }
    void addIndent(qreal d) { m_indentX += d; }

    int getLineNumber() const { return m_lineNumber; }
    void setLineNumber(int lineNumber) { m_lineNumber = lineNumber; }
    int getAlign() const { return m_align; }
    bool isAlignSet() const { return m_alignSet; }
    void setAlign(int align);
    void setBreakable(bool breakable) { m_breakable = breakable; }

    // The baseline of the last line, dy included.
    qreal baselineY() const;
    bool endsWithLineBreak() const;

    // The text of one of the lines the run is drawn on, and the pen
    // position it is drawn at.
    const QString &lineText(qsizetype line) const { return hasLines() ? m_lines.at(line) : m_text; }
    QPointF drawPosition(qsizetype line) const;

protected:
    bool hasLines() const { return !m_lines.isEmpty(); }
    const GlyphRun &glyphRun(qsizetype line) const;
    // The logical rectangle of each line at its draw position.
    const QList<QRectF> &lineBoxes() const;
    // The decoration lines stroked, filling non-zero.
    const QPainterPath &strokedDecoration() const;

private:
    // Sets a field that the caches depend on.
    template <typename T>
    void changeLayout(T &field, const T &value)
    {
        field = value;
        invalidate();
    }
    bool hasDecoration() const { return m_underline || m_overline || m_lineThrough; }
    void dropLayout();
    void fillBackground(QPainter &g) const;

    QString m_text;
    std::optional<TextFont> m_font;
    TextFont m_fallbackFont;
    std::optional<QBrush> m_fill;
    bool m_fillSet = false;
    bool m_noFill = false;
    std::optional<QColor> m_background;
    std::optional<QColor> m_stroke;
    qreal m_x = 0.0;
    qreal m_y = 0.0;
    bool m_xSet = false;
    bool m_ySet = false;
    qreal m_xOffset = 0.0;
    qreal m_yOffset = 0.0;
    qreal m_dx = 0.0;
    qreal m_dy = 0.0;
    TextRun *m_prev = nullptr;
    int m_index = 0;
    bool m_attached = false;
    QString m_href;
    qreal m_extent = 0.0;
    bool m_extentCached = false;
    bool m_underline = false;
    bool m_underlineOff = false;
    bool m_overline = false;
    bool m_lineThrough = false;
    QList<qreal> m_lineXs;
    QList<qreal> m_lineYs;
    QStringList m_lines;
    qreal m_indentX = 0.0;
    int m_lineNumber = 0;
    int m_align = 0;
    bool m_alignSet = false;
    bool m_breakable = true;

    // Made from the decoration lines with the font's line thickness.
    mutable QPen m_decorationStroke;
    mutable bool m_decorationStrokeMade = false;
    mutable std::optional<QList<GlyphRun>> m_glyphRuns;
    mutable std::optional<QList<QRectF>> m_lineBoxes;
    mutable std::optional<GeneralPath> m_bounds;
    mutable std::optional<QRectF> m_box;
    mutable std::optional<GeneralPath> m_outline;
    mutable std::optional<GeneralPath> m_decoration;
    mutable std::optional<QPainterPath> m_strokedDecoration;
};
