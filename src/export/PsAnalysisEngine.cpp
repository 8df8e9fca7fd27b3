/*
 * Watches a page being painted and reduces it to the profile's translucent and needsLevel3 flags.
 * updateState() keeps the pen, brush, opacity and composition mode current; the draw calls turn
 * the paint they would use into a kind and a coverage for notePaint(), which alone raises the
 * flags. Nothing is drawn, and a raised flag stays up until reset().
 */
#include "export/PsAnalysisEngine.h"

#include <QPixmap>

using Coverage = PsPaintRules::Coverage;
using BrushKind = PsPaintRules::BrushKind;

PsAnalysisEngine::PsAnalysisEngine() : QPaintEngine(QPaintEngine::AllFeatures)
{
}

// The painter state starts afresh, but the profile is kept across paintings.
bool PsAnalysisEngine::begin(QPaintDevice *device)
{
    Q_UNUSED(device)
    m_pen = QPen();
    m_brush = QBrush();
    m_opacity = 1.0;
    m_composition = QPainter::CompositionMode_SourceOver;
    return true;
}

bool PsAnalysisEngine::end()
{
    return true;
}

void PsAnalysisEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen)
        m_pen = state.pen();
    if (flags & DirtyBrush)
        m_brush = state.brush();
    if (flags & DirtyOpacity)
        m_opacity = state.opacity();
    if (flags & DirtyCompositionMode)
        m_composition = state.compositionMode();
}

bool PsAnalysisEngine::composes() const
{
    return !PsPaintRules::isPlainComposition(m_opacity, m_composition);
}

void PsAnalysisEngine::notePaint(BrushKind kind, Coverage coverage)
{
    // Translucent is the final verdict: PsBookWriter then rasters the page and ignores
    // needsLevel3.
    if (m_profile.translucent || m_opacity <= 0.0)
        return;
    // Another composition than source over changes what lies below even
    // where the paint itself is invisible.
    if (m_composition != QPainter::CompositionMode_SourceOver) {
        m_profile.translucent = true;
        return;
    }
    if (kind == BrushKind::None || coverage == Coverage::Invisible)
        return;
    // Source over is settled above, so composes() now turns on the opacity alone.
    if (composes() || coverage == Coverage::Translucent) {
        m_profile.translucent = true;
        return;
    }
    // These paints can still be written directly, but they raise the document to language level 3.
    if (kind == BrushKind::Shading || coverage == Coverage::Binary)
        m_profile.needsLevel3 = true;
}

void PsAnalysisEngine::noteBrush(const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush)
        return;
    notePaint(PsPaintRules::brushKind(brush), PsPaintRules::brushCoverage(brush));
}

void PsAnalysisEngine::notePen()
{
    // A pen with style NoPen still carries a brush, which must not count.
    if (m_pen.style() != Qt::NoPen)
        noteBrush(m_pen.brush());
}

void PsAnalysisEngine::noteImageCoverage(Coverage coverage)
{
    notePaint(BrushKind::Solid, coverage);
}

void PsAnalysisEngine::drawPath(const QPainterPath &path)
{
    Q_UNUSED(path)
    noteBrush(m_brush);
    notePen();
}

// A polyline has no interior, so only its pen counts; the other modes use the brush too.
void PsAnalysisEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    Q_UNUSED(points)
    Q_UNUSED(pointCount)
    if (mode != PolylineMode)
        noteBrush(m_brush);
    notePen();
}

void PsAnalysisEngine::drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &sr)
{
    Q_UNUSED(r)
    if (m_profile.translucent)
        return;
    // Without an alpha channel the pixels need no scan, which spares the conversion to an image.
    if (!pixmap.hasAlphaChannel()) {
        noteImageCoverage(pixmap.isNull() ? Coverage::Invisible : Coverage::Opaque);
        return;
    }
    const QImage image = pixmap.toImage();
    // toAlignedRect() rounds outwards, so partly covered pixels count too: 0.5 to 2.5 becomes 0 to
    // 3.
    noteImageCoverage(PsPaintRules::imageCoverage(image, sr.toAlignedRect()));
}

void PsAnalysisEngine::drawImage(const QRectF &r, const QImage &image, const QRectF &sr,
                                 Qt::ImageConversionFlags flags)
{
    Q_UNUSED(r)
    Q_UNUSED(flags)
    if (m_profile.translucent)
        return;
    noteImageCoverage(PsPaintRules::imageCoverage(image, sr.toAlignedRect()));
}

// Tiling can repeat the whole pixmap, so all of it is examined and the offset is ignored.
void PsAnalysisEngine::drawTiledPixmap(const QRectF &r, const QPixmap &pixmap, const QPointF &s)
{
    Q_UNUSED(s)
    drawPixmap(r, pixmap, pixmap.rect());
}

void PsAnalysisEngine::drawTextItem(const QPointF &p, const QTextItem &textItem)
{
    Q_UNUSED(p)
    Q_UNUSED(textItem)
    // Glyphs are filled with the pen's brush.
    notePen();
}

QPaintEngine::Type PsAnalysisEngine::type() const
{
    return QPaintEngine::User;
}
