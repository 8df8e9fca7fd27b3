#include "notation/TextRun.h"

#include "util/ShapeBuilder.h"
#include "util/TextEngine.h"

#include <QPainter>
#include <QPainterPath>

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
    if (!m_box) {
        const TextMetrics metrics = TextEngine::lineMetrics(measuringFont());
        m_box = QRectF(m_x, m_y - metrics.ascent, glyphRun().advance(), metrics.height());
    }
    return *m_box;
}

GeneralPath TextRun::getOutline() const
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
    const QPainterPath outline = getOutline().toPainterPath();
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

GeneralPath TextRun::getBounds() const
{
    if (!m_bounds) {
        const QRectF box = TextRun::bounds2D();
        m_bounds = ShapeBuilder::rectangle(box.x(), box.y(), box.width(), box.height());
    }
    return *m_bounds;
}

void TextRun::invalidate()
{
    m_outline.reset();
    m_bounds.reset();
    m_box.reset();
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
