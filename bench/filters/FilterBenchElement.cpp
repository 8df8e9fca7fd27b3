/*
 * Paints a gradient rectangle at half opacity as a scene element. Construction and setShape both
 * go through updateShape, which caches the shape mapped by the transform. The bounds and the
 * painting read that cache, so a transform changed elsewhere shows only after updateShape has run
 * again.
 */
#include "FilterBenchElement.h"

#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"

#include <QLinearGradient>
#include <QPainter>

FilterBenchElement::FilterBenchElement(int n)
    : size(n)
{
    strokePaint.reset();
    setShape(ShapeBuilder::rectangle(0, 0, n, n));
}

XComponentPtr FilterBenchElement::clone() const
{
    auto copy = std::make_shared<FilterBenchElement>(size);
    copyAttributesTo(*copy);
    return copy;
}

QRectF FilterBenchElement::getBounds2D()
{
    return transformedShape.getTightBounds();
}

void FilterBenchElement::paintContent(QPainter &graphics, bool flag)
{
    Q_UNUSED(flag);
    QLinearGradient gradient(0, 0, size, 0);
    gradient.setColorAt(0, QColor(0x20, 0x80, 0x40));
    gradient.setColorAt(1, QColor(0xe0, 0xc0, 0x20));
    // The saved state keeps the halved opacity from reaching whatever is drawn next with the same
    // painter.
    graphics.save();
    graphics.setOpacity(0.5);
    // The element is an axis-aligned rectangle: filled as one, as the
    // scene's plain source rendering is.
    graphics.fillRect(transformedShape.getTightBounds(), gradient);
    graphics.restore();
}

void FilterBenchElement::setShape(const GeneralPath &newShape)
{
    shape = newShape;
    updateShape();
}

GeneralPathD FilterBenchElement::updateShape()
{
    transformedShape = TransformUtil::createTransformedShape(transform, shape);
    return transformedShape;
}
