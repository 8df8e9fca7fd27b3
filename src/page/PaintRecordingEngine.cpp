/*
 * Turns the calls a QPainter makes on its engine into commands appended to one recording, which
 * take hands over. State changes arrive through updateState before the drawing they affect, so the
 * order of the commands alone ties a drawing to its state. The draw methods copy the arrays they
 * are given, as the caller's pointers hold for the call only.
 */
#include "page/PaintRecordingEngine.h"

#include <QPixmap>

namespace {

// A brush that holds no pixmap.
QBrush portable(const QBrush &brush)
{
    if (brush.style() != Qt::TexturePattern || brush.texture().isNull())
        return brush;
    QBrush image(brush.textureImage());
    // A new brush starts with the identity transform; without this line a shifted or scaled
    // texture would lose its placement.
    image.setTransform(brush.transform());
    return image;
}

} // namespace

// With all features claimed, QPainter hands the state over as it is instead of emulating what an
// engine lacks.
PaintRecordingEngine::PaintRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures)
{
}

QPaintEngine::Type PaintRecordingEngine::type() const
{
    return QPaintEngine::Type(QPaintEngine::User + 2);
}

// The recording is not cleared here, so painting twice without take in between appends to the same
// commands.
bool PaintRecordingEngine::begin(QPaintDevice *device)
{
    Q_UNUSED(device)
    return true;
}

bool PaintRecordingEngine::end()
{
    return true;
}

void PaintRecordingEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags flags = state.state();
    PaintRecording::State recorded;
    // Clip changes become commands of their own below, and the font is dropped because text
    // arrives as paths. A field whose flag is clear keeps its default and carries no state.
    recorded.flags = flags & ~DirtyFlags(DirtyClipPath | DirtyClipRegion | DirtyClipEnabled | DirtyFont);
    if (flags & DirtyTransform)
        recorded.transform = state.transform();
    if (flags & DirtyPen) {
        recorded.pen = state.pen();
        recorded.pen.setBrush(portable(recorded.pen.brush()));
    }
    if (flags & DirtyBrush)
        recorded.brush = portable(state.brush());
    if (flags & DirtyBrushOrigin)
        recorded.brushOrigin = state.brushOrigin();
    if (flags & DirtyBackground)
        recorded.background = state.backgroundBrush();
    if (flags & DirtyBackgroundMode)
        recorded.backgroundMode = state.backgroundMode();
    if (flags & DirtyOpacity)
        recorded.opacity = state.opacity();
    if (flags & DirtyCompositionMode)
        recorded.composition = state.compositionMode();
    if (flags & DirtyHints)
        recorded.hints = state.renderHints();
    // An update of the font alone leaves no flags and adds no command.
    if (recorded.flags)
        m_recording.append(std::move(recorded));
    // A clip is in the coordinates of the transform it came with.
    if (flags & DirtyClipPath) {
        m_recording.append(PaintRecording::Clip{state.transform(), state.clipPath(), state.clipOperation()});
    } else if (flags & DirtyClipRegion) {
        // A region is turned into a path so that both kinds of clip share one command.
        QPainterPath path;
        path.addRegion(state.clipRegion());
        m_recording.append(PaintRecording::Clip{state.transform(), path, state.clipOperation()});
    }
    // Recorded last, because setting a clip on a QPainter also turns clipping on.
    if (flags & DirtyClipEnabled)
        m_recording.append(PaintRecording::ClipEnabled{state.isClipEnabled()});
}

void PaintRecordingEngine::drawPath(const QPainterPath &path)
{
    m_recording.append(PaintRecording::Path{path});
}

void PaintRecordingEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    if (points && pointCount > 0)
        m_recording.append(PaintRecording::Polygon{QPolygonF(QList<QPointF>(points, points + pointCount)), mode});
}

void PaintRecordingEngine::drawRects(const QRectF *rects, int rectCount)
{
    if (rects && rectCount > 0)
        m_recording.append(PaintRecording::Rects{std::vector<QRectF>(rects, rects + rectCount)});
}

void PaintRecordingEngine::drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &sr)
{
    m_recording.append(PaintRecording::Image{r, pixmap.toImage(), sr, Qt::AutoColor});
}

void PaintRecordingEngine::drawImage(const QRectF &r, const QImage &image, const QRectF &sr,
                                     Qt::ImageConversionFlags flags)
{
    m_recording.append(PaintRecording::Image{r, image, sr, flags});
}

void PaintRecordingEngine::drawTiledPixmap(const QRectF &r, const QPixmap &pixmap, const QPointF &s)
{
    m_recording.append(PaintRecording::TiledImage{r, pixmap.toImage(), s});
}

PaintRecording PaintRecordingEngine::take()
{
    // Leaves an empty recording behind, so the engine can record afresh.
    return std::exchange(m_recording, PaintRecording());
}
