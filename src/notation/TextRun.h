#pragma once

#include "util/GeneralPath.h"
#include "util/GlyphRun.h"
#include "util/TextFont.h"

#include <QBrush>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class QPainter;

class TextRun;
using TextRunPtr = std::shared_ptr<TextRun>;
using TextRunList = QList<TextRunPtr>;

// One laid-out piece of notation text: a string in one font whose baseline
// starts at (x, y) in the text element's coordinates (y grows downwards), the
// line it belongs to and its alignment (0 left, 1 centre, 2 right). Measuring
// and drawing are device independent; the caches are filled on first use and
// dropped by invalidate, which every position change calls.
class TextRun
{
public:
    TextRun() = default;
    explicit TextRun(const QString &text);
    virtual ~TextRun() = default;

    // The rectangle of getBounds (in double precision).
    virtual QRectF bounds2D() const;
    // The glyph outline at the draw position, filling non-zero.
    virtual GeneralPath getOutline() const;
    // None: the font of the layout (set on every run by the layout).
    virtual void setFont(const std::optional<TextFont> &font);
    // Fills the outline with the default fill unless noFill, and strokes it
    // with the default stroke when that is not Qt::NoPen.
    virtual void paint(bool noFill, const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const;
    // Draws the text in the painter's pen; with a default stroke (not
    // Qt::NoPen) it paints the outline instead.
    virtual void draw(const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const;
    // The logical bounds of the text at the draw position.
    virtual GeneralPath getBounds() const;
    virtual void invalidate();

    const QString &getText() const { return m_text; }
    const std::optional<TextFont> &getFont() const { return m_font; }
    qreal getX() const { return m_x; }
    qreal getY() const { return m_y; }
    void setX(qreal x);
    void setY(qreal y);
    const QString &getHref() const { return m_href; }
    void setHref(const QString &href) { m_href = href; }
    int getLineNumber() const { return m_lineNumber; }
    void setLineNumber(int lineNumber) { m_lineNumber = lineNumber; }
    int getAlign() const { return m_align; }
    bool isAlignSet() const { return m_alignSet; }
    void setAlign(int align);

protected:
    // The font to measure and draw in; a run without one measures as empty.
    TextFont measuringFont() const { return m_font.value_or(TextFont()); }
    const GlyphRun &glyphRun() const;

private:
    QString m_text;
    std::optional<TextFont> m_font;
    qreal m_x = 0.0;
    qreal m_y = 0.0;
    QString m_href;
    int m_lineNumber = 0;
    int m_align = 0;
    bool m_alignSet = false;

    mutable std::optional<GlyphRun> m_glyphRun;
    mutable std::optional<GeneralPath> m_outline;
    mutable std::optional<GeneralPath> m_bounds;
    mutable std::optional<QRectF> m_box;
};
