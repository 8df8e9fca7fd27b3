#include "notation/TextRun.h"

#include "util/TextEngine.h"

#include <QPainter>

TextRun::TextRun(const QString &text)
    : m_text(text)
{
}

const GlyphRun &TextRun::glyphRun() const
{
    if (!m_glyphRun)
        m_glyphRun = TextEngine::layoutLine(measuringFont(), m_text);
    return *m_glyphRun;
}

QRectF TextRun::bounds2D() const
{
    return getBounds().boundingRect();
}

QPainterPath TextRun::getOutline() const
{
    if (!m_outline)
        m_outline = glyphRun().outline(QPointF(m_x, m_y));
    return *m_outline;
}

void TextRun::setFont(const std::optional<TextFont> &font)
{
    m_font = font;
    m_glyphRun.reset();
    invalidate();
}

void TextRun::paint(bool noFill, const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const
{
    if (m_text.isEmpty())
        return;
    const QPainterPath outline = getOutline();
    if (!noFill && defaultFill.style() != Qt::NoBrush)
        g.fillPath(outline, defaultFill);
    if (defaultStroke.style() != Qt::NoPen)
        g.strokePath(outline, defaultStroke);
}

void TextRun::draw(const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const
{
    if (m_text.isEmpty())
        return;
    if (defaultStroke.style() != Qt::NoPen) {
        paint(false, defaultFill, defaultStroke, g);
        return;
    }
    glyphRun().draw(g, QPointF(m_x, m_y));
}

QPainterPath TextRun::getBounds() const
{
    if (!m_bounds) {
        QPainterPath bounds;
        const TextMetrics metrics = TextEngine::lineMetrics(measuringFont());
        bounds.addRect(QRectF(m_x, m_y - metrics.ascent, glyphRun().advance(), metrics.height()));
        m_bounds = bounds;
    }
    return *m_bounds;
}

void TextRun::invalidate()
{
    m_outline.reset();
    m_bounds.reset();
}

void TextRun::setX(qreal x)
{
    m_x = x;
    invalidate();
}

void TextRun::setY(qreal y)
{
    m_y = y;
    invalidate();
}

void TextRun::setAlign(int align)
{
    m_align = align;
    m_alignSet = true;
}
