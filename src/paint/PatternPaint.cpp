/*
 * Builds the brush that repeats a pattern's content, rendering the tile only when needed. brushFor
 * combines the device and pattern transforms, reuses the kept tile while their linear part is
 * unchanged, otherwise plans and renders a new one, then places it with a brush transform. Changes
 * of the content are not noticed here: invalidate has to be called before the next brush.
 */
#include "paint/PatternPaint.h"

#include "paint/PatternTileRenderer.h"
#include "util/ImageRegistry.h"
#include "util/TransformUtil.h"
#include "xcomponent/XComponent.h"

#include <cmath>

namespace {

QTransform linearPart(const QTransform &t)
{
    return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0.0, 0.0);
}

} // namespace

PatternPaint::PatternPaint(const XComponentPtr &content, const QRectF &region, const QTransform &transform,
                           const QColor &background)
    : m_content(content), m_region(region), m_transform(transform), m_background(background)
{
}

QBrush PatternPaint::brushFor(const QTransform &deviceTransform, bool *tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    if (!m_content)
        return QBrush();
    // The pattern transform first, then the device's.
    QTransform toDevice = deviceTransform;
    TransformUtil::concatenate(toDevice, m_transform);
    const QTransform linear = linearPart(toDevice);

    std::shared_ptr<const QImage> tile;
    // A matching transform is not enough: the tile may have been given up under the cache budget,
    // and get then leaves nothing to reuse.
    if (m_tileLinear && *m_tileLinear == linear)
        tile = m_tile.get();
    if (!tile) {
        // Device pixels per unit along the tile's two sides.
        const double resolutionX = std::hypot(linear.m11(), linear.m12());
        // As for X, the length of a matrix row, so that a rotation does not shrink the tile: a 90
        // degree turn has m22 = 0 but m21 = -1, giving 1.
        const double resolutionY = std::hypot(linear.m21(), linear.m22());
        const PatternTileRenderer::Plan plan =
            PatternTileRenderer::plan(m_region.size(), resolutionX, resolutionY);
        if (plan.isEmpty()) {
            if (tooLarge)
                *tooLarge = plan.tooLarge;
            invalidate();
            return QBrush();
        }
        tile = PatternTileRenderer::render(*m_content, plan, m_background);
        if (!tile) {
            invalidate();
            return QBrush();
        }
        m_tile.set(tile, ImageRegistry::costOf(*tile));
        m_tileLinear = linear;
    }

    // Image pixels onto the tile, the tile to its place, then the pattern
    // transform; the painter maps the result to its device.
    QBrush brush(*tile);
    QTransform brushTransform = m_transform;
    // For a 10 x 10 region at (5, 5) and a device scale of 2, the image is 20 x 20: its corner
    // (20, 20) goes to (10, 10), then to (15, 15), before the pattern transform.
    TransformUtil::concatenate(brushTransform, TransformUtil::translation(m_region.x(), m_region.y()));
    TransformUtil::concatenate(brushTransform, PatternTileRenderer::imageToTile(m_region.size(), tile->size()));
    brush.setTransform(brushTransform);
    return brush;
}

void PatternPaint::invalidate()
{
    m_tile.reset();
    m_tileLinear.reset();
}
