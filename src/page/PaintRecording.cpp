/*
 * Replays recorded commands on a painter in the order they were made, which matters because a
 * drawing relies on the pen, brush, clip and transform set before it. One Player serves the whole
 * run and remembers the last recorded transform, so that a clip can change the painter's transform
 * and put it back.
 */
#include "page/PaintRecording.h"

namespace {

// Applies the commands, each in the coordinates of the painter it was
// recorded with, placed by `base`.
class Player
{
public:
    Player(QPainter &graphics, const QTransform &base) : m_graphics(graphics), m_base(base) {}

    void operator()(const PaintRecording::State &state)
    {
        using Flag = QPaintEngine::DirtyFlag;
        // Only flagged fields are applied; for the others the painter keeps what an earlier
        // command set.
        const QPaintEngine::DirtyFlags flags = state.flags;
        if (flags & Flag::DirtyTransform) {
            m_transform = state.transform;
            // setTransform replaces the painter's transform, so the base is multiplied in each
            // time. The recorded transform acts first: with a move by 10 and a base scale of 2, x
            // = 0 lands at 20.
            m_graphics.setTransform(m_transform * m_base);
        }
        if (flags & Flag::DirtyPen)
            m_graphics.setPen(state.pen);
        if (flags & Flag::DirtyBrush)
            m_graphics.setBrush(state.brush);
        if (flags & Flag::DirtyBrushOrigin)
            m_graphics.setBrushOrigin(state.brushOrigin);
        if (flags & Flag::DirtyBackground)
            m_graphics.setBackground(state.background);
        if (flags & Flag::DirtyBackgroundMode)
            m_graphics.setBackgroundMode(state.backgroundMode);
        if (flags & Flag::DirtyOpacity)
            m_graphics.setOpacity(state.opacity);
        if (flags & Flag::DirtyCompositionMode)
            m_graphics.setCompositionMode(state.composition);
        if (flags & Flag::DirtyHints)
            m_graphics.setRenderHints(state.hints);
    }
    void operator()(const PaintRecording::Clip &clip)
    {
        // Qt maps the clip path by the transform in force at the call, so the clip's own is set
        // for it. The last state's transform must return afterwards, as the next drawing may come
        // without a new one.
        m_graphics.setTransform(clip.transform * m_base);
        m_graphics.setClipPath(clip.path, clip.operation);
        m_graphics.setTransform(m_transform * m_base);
    }
    void operator()(const PaintRecording::ClipEnabled &clip) { m_graphics.setClipping(clip.enabled); }
    void operator()(const PaintRecording::Path &path) { m_graphics.drawPath(path.path); }
    void operator()(const PaintRecording::Polygon &polygon)
    {
        switch (polygon.mode) {
        case QPaintEngine::PolylineMode:
            m_graphics.drawPolyline(polygon.points);
            break;
        case QPaintEngine::OddEvenMode:
            m_graphics.drawPolygon(polygon.points, Qt::OddEvenFill);
            break;
        case QPaintEngine::ConvexMode:
            m_graphics.drawConvexPolygon(polygon.points);
            break;
        default:
            m_graphics.drawPolygon(polygon.points, Qt::WindingFill);
            break;
        }
    }
    void operator()(const PaintRecording::Rects &rects)
    {
        m_graphics.drawRects(rects.rects.data(), int(rects.rects.size()));
    }
    void operator()(const PaintRecording::Image &image)
    {
        m_graphics.drawImage(image.target, image.image, image.source, image.flags);
    }
    void operator()(const PaintRecording::TiledImage &tiled)
    {
        // No image form of drawTiledPixmap: the tiles are a texture.
        QBrush texture(tiled.image);
        // Shifts the texture so that the target's corner shows the image at the offset: with
        // target x 100, offset 30 and the brush origin at zero, a tile begins at 70.
        texture.setTransform(QTransform::fromTranslate(tiled.target.x() - tiled.offset.x(),
                                                       tiled.target.y() - tiled.offset.y()));
        m_graphics.fillRect(tiled.target, texture);
    }

private:
    QPainter &m_graphics;
    QTransform m_base;
    QTransform m_transform;
};

} // namespace

void PaintRecording::play(QPainter &graphics) const
{
    if (!graphics.isActive())
        return;
    graphics.save();
    // The base is read before any command changes the painter's transform.
    Player player(graphics, graphics.transform());
    for (const Command &command : m_commands)
        std::visit(player, command);
    graphics.restore();
}
