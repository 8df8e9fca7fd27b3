/*
 * Supplies an element's painted image on demand and keeps the last one painted. createRendering
 * first tries the kept rendering, as it is or moved by whole pixels, and only then has
 * XComponentRed8Bit::render paint anew. paintRable bypasses the cache and draws straight onto the
 * given painter through the same paintElement.
 */
#include "filter/XComponentRable8Bit.h"

#include "util/MathUtil.h"
#include "xcomponent/XComponent.h"

#include <QPainter>

#include <cmath>

namespace {

bool sameLinearPart(const QTransform &a, const QTransform &b)
{
    // Transforms with shear or perspective never match, so they lead to a new rendering; the
    // perspective terms are not compared here.
    return a.type() <= QTransform::TxRotate && b.type() <= QTransform::TxRotate && a.m11() == b.m11()
           && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22();
}

// The translation difference as whole device pixels, when it is one.
std::optional<QPoint> wholePixelShift(const QTransform &from, const QTransform &to)
{
    // From 10.25 to 13.25 the difference is 3, a whole shift; from 10.25 to 13.5 it is 3.25 and
    // there is none.
    const double dx = to.dx() - from.dx();
    const double dy = to.dy() - from.dy();
    if (!std::isfinite(dx) || !std::isfinite(dy) || std::floor(dx) != dx || std::floor(dy) != dy
        || std::abs(dx) > double(1 << 30) || std::abs(dy) > double(1 << 30))
        return std::nullopt;
    // Whole numbers: the conversion is exact.
    return QPoint(MathUtil::toInt(dx), MathUtil::toInt(dy));
}

} // namespace

XComponentRable8Bit::XComponentRable8Bit(XComponent &element, bool useLocalSpace)
    : m_element(element), m_useLocalSpace(useLocalSpace)
{
}

QRectF XComponentRable8Bit::getBounds2D() const
{
    const QRectF bounds = m_useLocalSpace ? m_element.getLocalBounds2D() : QRectF(m_element.getHitBounds());
    return bounds.isValid() ? bounds : QRectF();
}

bool XComponentRable8Bit::paintRable(QPainter &painter) const
{
    painter.save();
    if (m_useLocalSpace) {
        bool invertible = false;
        const QTransform inverse = m_element.getTransform().inverted(&invertible);
        // The element applies its own transform while painting, and the inverse cancels it. A
        // singular transform has no inverse, so the painter then keeps the transform it came with.
        if (invertible)
            painter.setTransform(inverse, true);
    }
    XComponentRed8Bit::paintElement(m_element, painter);
    painter.restore();
    return true;
}

XComponentRed8BitPtr XComponentRable8Bit::createRendering(const QTransform &deviceTransform, const QRectF &bounds)
{
    // Negated comparisons send NaN sizes here too.
    if (!(bounds.width() > 0.0) || !(bounds.height() > 0.0)) {
        m_cached.reset();
        m_cachedBounds = QRectF();
        return {};
    }
    if (m_cached && bounds == m_cachedBounds && sameLinearPart(m_cached->getDeviceTransform(), deviceTransform)) {
        const QTransform &previous = m_cached->getDeviceTransform();
        if (previous.dx() == deviceTransform.dx() && previous.dy() == deviceTransform.dy())
            return m_cached;
        // The shifted result is not stored, so later requests are still measured against the
        // rendering that was actually painted.
        if (const std::optional<QPoint> shift = wholePixelShift(previous, deviceTransform))
            return m_cached->shifted(*shift);
    }
    const std::optional<QRect> deviceRect = FilterImage::enclosingRect(deviceTransform.mapRect(bounds));
    if (!deviceRect || deviceRect->isEmpty())
        return {};
    m_cached = XComponentRed8Bit::render(m_element, deviceTransform, *deviceRect, m_useLocalSpace);
    // A failed rendering leaves no bounds behind, keeping both cache fields in step.
    m_cachedBounds = m_cached ? bounds : QRectF();
    return m_cached;
}
