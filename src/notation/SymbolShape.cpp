/*
 * Draws a run from a path, and reports its bounds and outline at the same place by moving the path
 * to the draw origin. Bounds are computed on first request and kept until invalidate. getBounds
 * builds on bounds2D, which asks the virtual logicalBounds, so a subclass changes both by
 * overriding that one method.
 */
#include "notation/SymbolShape.h"

#include "util/ShapeBuilder.h"

#include <QPainter>
#include <QPainterPathStroker>

const QString &SymbolShape::defaultFamily()
{
    static const QString family = QStringLiteral("DejaVu Sans");
    return family;
}

TextFont SymbolShape::defaultFont()
{
    return TextFont(defaultFamily(), false, false, 12.0f);
}

TextFont SymbolShape::defaultFontLike(const TextFont &font)
{
    return TextFont(defaultFamily(), font.isBold(), font.isItalic(), font.size());
}

QPen SymbolShape::basicStroke(qreal width)
{
    QPen pen(QBrush(Qt::black), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10.0);
    // The width scales with the painter's transform, as the path does.
    pen.setCosmetic(false);
    return pen;
}

SymbolShape::SymbolShape()
    : SymbolShape(QString())
{
}

SymbolShape::SymbolShape(const QString &text)
    : TextRun(text)
    , m_shapeStroke(basicStroke(1.0))
{
}

QRectF SymbolShape::pathBounds(const GeneralPath &path)
{
    return path.getTightBounds();
}

QRectF SymbolShape::logicalBounds() const
{
    return pathBounds(m_path).translated(drawOrigin());
}

GeneralPath SymbolShape::getBounds() const
{
    if (!m_cachedBounds) {
        const QRectF box = bounds2D();
        m_cachedBounds = ShapeBuilder::rectangle(box.x(), box.y(), box.width(), box.height());
    }
    return *m_cachedBounds;
}

QRectF SymbolShape::bounds2D() const
{
    if (!m_cachedBounds2D)
        m_cachedBounds2D = logicalBounds();
    return *m_cachedBounds2D;
}

GeneralPath SymbolShape::getOutline() const
{
    const QPointF origin = drawOrigin();
    GeneralPath shape = m_path.transformed(QTransform::fromTranslate(origin.x(), origin.y()));
    if (isFilled() || !m_shapeStroke)
        return shape;
    // A copy, so that widening a hairline leaves the stored stroke at its own width.
    QPen pen = *m_shapeStroke;
    // As the stroke draws it: a hairline covers one unit.
    if (pen.widthF() <= 0.0)
        pen.setWidthF(1.0);
    QPainterPath stroked = QPainterPathStroker(pen).createStroke(shape.toPainterPath());
    // Where a stroke overlaps itself, odd-even filling would leave holes.
    stroked.setFillRule(Qt::WindingFill);
    GeneralPath outline(GeneralPath::WIND_NON_ZERO);
    outline.append(stroked, false);
    return outline;
}

void SymbolShape::paint(bool noFill, const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const
{
    Q_UNUSED(noFill);
    draw(defaultFill, defaultStroke, g);
}

void SymbolShape::draw(const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const
{
    Q_UNUSED(defaultStroke);
    g.save();
    // Filled before the translation below: the bounds already include the draw origin and would
    // otherwise be shifted twice.
    if (getBackground() && paintsBackground())
        g.fillPath(getBounds().toPainterPath(), *getBackground());
    QBrush brush = g.pen().brush();
    if (getFill())
        brush = *getFill();
    else if (defaultFill.style() != Qt::NoBrush)
        brush = defaultFill;
    const QPointF origin = drawOrigin();
    g.translate(origin.x(), origin.y());
    const QPainterPath shape = m_path.toPainterPath();
    if (isFilled()) {
        g.fillPath(shape, brush);
    } else {
        // The shape stroke gives width, caps and joins; its own colour is replaced by the brush
        // chosen above.
        QPen pen = m_shapeStroke.value_or(g.pen());
        pen.setBrush(brush);
        g.strokePath(shape, pen);
    }
    g.restore();
}

void SymbolShape::invalidate()
{
    // The base class drops its own cached state too. The rectangle is made from the cached bounds,
    // so both caches go together.
    TextRun::invalidate();
    m_cachedBounds2D.reset();
    m_cachedBounds.reset();
}

void SymbolShape::setShapeStroke(const std::optional<QPen> &stroke)
{
    // No invalidate here, because logicalBounds measures the path alone and not the width of its
    // stroke.
    m_shapeStroke = stroke;
}

void SymbolShape::setPath(const GeneralPath &path)
{
    m_path = path;
    invalidate();
}
