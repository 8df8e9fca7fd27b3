/*
 * Turns QPainter's calls into PostScript operators, page after page. State changes are only
 * recorded; a drawing call first brings the clip up to date, then writes its path or image and
 * paints it. m_written mirrors the interpreter's graphics state, so that repeated settings are
 * left out, and save() and restore() push and pop it together with gsave and grestore. Solid
 * brushes use plain fill and stroke; other brushes are painted through a clip, as a shading or as
 * a raster. begin() opens the first page, newPage() moves on, end() writes the trailer and
 * flushes.
 */
#include "export/PsPaintEngine.h"

#include "export/PsDocumentStructure.h"
#include "export/PsImageWriter.h"
#include "export/PsNumberFormat.h"
#include "export/PsOutput.h"
#include "export/PsRasterPatch.h"
#include "export/PsShadingWriter.h"
#include "page/PointDeviceMetrics.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

using BrushKind = PsPaintRules::BrushKind;
using Coverage = PsPaintRules::Coverage;

namespace {

// The width PostScript strokes a hairline with.
constexpr double HAIRLINE_WIDTH = 0.24;
constexpr double PS_DEFAULT_MITER_LIMIT = 10.0;
constexpr int COLOR_DECIMALS = 4;

bool isPattern(Qt::BrushStyle style)
{
    return style >= Qt::Dense1Pattern && style <= Qt::DiagCrossPattern;
}

bool isVisible(const QBrush &brush)
{
    return PsPaintRules::brushKind(brush) != BrushKind::None
           && PsPaintRules::brushCoverage(brush) != Coverage::Invisible;
}

bool isCosmetic(const QPen &pen)
{
    return pen.isCosmetic() || pen.widthF() <= 0.0;
}

// A matrix with an infinite or NaN entry, or one that flattens the plane such as a scale by 0,
// cannot be drawn with, and later steps need its inverse.
bool isUsable(const QTransform &transform)
{
    const qreal entries[] = {transform.m11(), transform.m12(), transform.m13(), transform.m21(), transform.m22(),
                             transform.m23(), transform.m31(), transform.m32(), transform.m33()};
    for (const qreal entry : entries) {
        if (!std::isfinite(entry))
            return false;
    }
    return transform.isInvertible();
}

int capCode(Qt::PenCapStyle cap)
{
    switch (cap) {
    case Qt::RoundCap:
        return 1;
    case Qt::SquareCap:
        return 2;
    default:
        return 0;
    }
}

int joinCode(Qt::PenJoinStyle join)
{
    switch (join) {
    case Qt::RoundJoin:
        return 1;
    case Qt::BevelJoin:
        return 2;
    default:
        return 0;
    }
}

// The setdash operands of a pen: Qt's pattern and offset are in pen
// widths (a width of 0 counting as 1), PostScript's in user units.
QByteArray dashOperands(const QPen &pen)
{
    QByteArray dash("[");
    if (pen.style() != Qt::SolidLine && pen.style() != Qt::NoPen) {
        const QList<qreal> pattern = pen.dashPattern();
        // A pen of width 2 with pattern 4, 2 and offset 1 gives "[8 4 ]2".
        const qreal unit = pen.widthF() > 0.0 ? pen.widthF() : 1.0;
        qreal sum = 0.0;
        for (const qreal length : pattern)
            sum += std::max(length, 0.0);
        // setdash refuses an array of zeros alone, so such a pattern is written as a solid line.
        if (sum > 0.0) {
            for (const qreal length : pattern) {
                PsNumberFormat::append(dash, std::max(length, 0.0) * unit);
                dash.append(' ');
            }
            dash.append("]");
            PsNumberFormat::append(dash, pen.dashOffset() * unit);
            return dash;
        }
    }
    dash.append("]0");
    return dash;
}

// Both sides multiply row vectors, so the six entries go over in the same order. The perspective
// column is dropped; the matrix must be affine.
void writeMatrix(PsOutput &output, const QTransform &matrix)
{
    output << '[';
    for (const qreal value : {matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), matrix.dx(), matrix.dy()})
        output.number(value, PsNumberFormat::MATRIX_DECIMALS);
    output << ']';
}

} // namespace

PsPaintEngine::PsPaintEngine(PsOutput &output, const PsDocumentSetup &setup)
    : QPaintEngine(QPaintEngine::AllFeatures), m_output(output), m_setup(setup)
{
}

QPaintEngine::Type PsPaintEngine::type() const
{
    return QPaintEngine::Type(QPaintEngine::User + 1);
}

bool PsPaintEngine::begin(QPaintDevice *device)
{
    Q_UNUSED(device)
    if (m_setup.pages.isEmpty() || m_page >= 0)
        return false;
    m_transform = QTransform();
    m_pen = QPen();
    m_brush = QBrush();
    m_clip.clear();
    m_clipEnabled = false;
    PsDocumentStructure::writeHeader(m_output, m_setup);
    m_page = 0;
    beginPage();
    return true;
}

bool PsPaintEngine::end()
{
    if (m_pageOpen)
        endPage();
    PsDocumentStructure::writeTrailer(m_output);
    return m_output.flush();
}

bool PsPaintEngine::newPage()
{
    // With three pages, the call on index 2 returns false and leaves that page open for end() to
    // close.
    if (m_page < 0 || m_page + 1 >= m_setup.pages.size())
        return false;
    endPage();
    ++m_page;
    beginPage();
    return true;
}

void PsPaintEngine::beginPage()
{
    PsDocumentStructure::writePageBegin(m_output, m_setup, m_page);
    m_pageOpen = true;
    m_savedWritten.clear();
    m_writtenClip.clear();
    resetToPageState();
    // The clip, kept in page space, holds on the next page too.
    m_clipDirty = true;
}

void PsPaintEngine::endPage()
{
    // Open levels are closed first, so that the Q of the page's end meets the body's own q.
    while (!m_savedWritten.isEmpty())
        restore();
    PsDocumentStructure::writePageEnd(m_output);
    m_pageOpen = false;
    m_output.flushIfFull();
}

void PsPaintEngine::resetToPageState()
{
    // The state of the body's gsave level: the flipped page matrix and
    // PostScript's defaults.
    m_written = Written();
    m_written.matrix = QTransform();
    m_written.color = qRgb(0, 0, 0);
    m_written.lineWidth = 1.0;
    m_written.cap = 0;
    m_written.join = 0;
    m_written.miterLimit = PS_DEFAULT_MITER_LIMIT;
    m_written.dash = QByteArray("[]0");
}

// Keeps the flagged parts of the painter's state without writing; the drawing methods turn them
// into operators when something visible is painted. Parts not flagged hold their earlier value.
void PsPaintEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags flags = state.state();
    // The transform first: a clip given with it is in its coordinates.
    if (flags & DirtyTransform)
        m_transform = state.transform();
    if (flags & DirtyPen)
        m_pen = state.pen();
    if (flags & DirtyBrush)
        m_brush = state.brush();
    if (flags & DirtyBrushOrigin)
        m_brushOrigin = state.brushOrigin();
    if (flags & DirtyBackground)
        m_background = state.backgroundBrush();
    if (flags & DirtyBackgroundMode)
        m_backgroundMode = state.backgroundMode();
    if (flags & DirtyOpacity)
        m_opacity = state.opacity();
    if (flags & DirtyHints)
        m_smooth = state.renderHints().testFlag(QPainter::SmoothPixmapTransform);
    if (flags & DirtyClipPath) {
        addClip(state.clipOperation(), state.clipPath());
    } else if (flags & DirtyClipRegion) {
        QPainterPath path;
        path.addRegion(state.clipRegion());
        addClip(state.clipOperation(), path);
    }
    // Read after the clip itself, because addClip() switches clipping on and an explicit setting
    // must win.
    if (flags & DirtyClipEnabled) {
        m_clipEnabled = state.isClipEnabled();
        m_clipDirty = true;
    }
}

void PsPaintEngine::addClip(Qt::ClipOperation operation, const QPainterPath &path)
{
    // Mapped to page space now, the clip stays put when the transform changes later. With an
    // unusable transform it becomes an empty path, which lets nothing through when used as a clip.
    QPainterPath onPage = isUsable(m_transform) ? m_transform.map(path) : QPainterPath();
    onPage.setFillRule(path.fillRule());
    switch (operation) {
    case Qt::NoClip:
        m_clip.clear();
        break;
    case Qt::ReplaceClip:
        m_clip = {ClipStep{onPage}};
        m_clipEnabled = true;
        break;
    case Qt::IntersectClip:
        m_clip.append(ClipStep{onPage});
        m_clipEnabled = true;
        break;
    }
    m_clipDirty = true;
}

// Brings the interpreter's clip to the recorded one and writes just the difference where it can.
// With A written and A, B wanted, B alone is added; with C wanted, the level is reopened and C
// written. Call it before a path is begun or a state saved, since "Q q" drops the current path and
// must meet the body's own level.
void PsPaintEngine::syncClip()
{
    if (!m_clipDirty)
        return;
    m_clipDirty = false;
    const QList<ClipStep> wanted = m_clipEnabled ? m_clip : QList<ClipStep>();
    bool extends = m_writtenClip.size() <= wanted.size();
    for (qsizetype i = 0; extends && i < m_writtenClip.size(); ++i)
        extends = m_writtenClip.at(i).path == wanted.at(i).path;
    if (!extends) {
        // PostScript cannot widen a clip: back to the body's level.
        m_output << "Q q\n";
        resetToPageState();
        m_writtenClip.clear();
    }
    for (qsizetype i = m_writtenClip.size(); i < wanted.size(); ++i) {
        const QPainterPath &path = wanted.at(i).path;
        usePageMatrix();
        if (path.isEmpty())
            m_output << "0 0 0 0 re\n";
        else
            writePath(path);
        // The clip operators leave the path current, so n clears it before the next one is built.
        m_output << (path.fillRule() == Qt::OddEvenFill ? "eW n\n" : "W n\n");
        m_writtenClip.append(wanted.at(i));
    }
}

bool PsPaintEngine::canDraw() const
{
    return m_pageOpen && !m_output.hasFailed() && m_opacity > 0.0 && isUsable(m_transform);
}

bool PsPaintEngine::hasVisiblePen() const
{
    return m_pen.style() != Qt::NoPen && isVisible(m_pen.brush());
}

// gsave also keeps the current path. paintCurrentPath() relies on that to fill and then stroke the
// same path.
void PsPaintEngine::save()
{
    m_output << "q ";
    m_savedWritten.append(m_written);
}

// Needs an open save(), as takeLast() may not run on an empty list. The recorded state falls back
// together with the interpreter's, so settings made in between are written again when next needed.
void PsPaintEngine::restore()
{
    m_output << "Q ";
    m_written = m_savedWritten.takeLast();
}

// T and T0 start from M0 and not from the current matrix, so changes do not add up. A path already
// built is not moved by them, since PostScript stores its points in device space.
void PsPaintEngine::useMatrix(const QTransform &matrix)
{
    if (m_written.matrix && *m_written.matrix == matrix)
        return;
    if (matrix.isIdentity()) {
        m_output << "T0\n";
    } else {
        writeMatrix(m_output, matrix);
        m_output << "T\n";
    }
    m_written.matrix = matrix;
}

void PsPaintEngine::useColor(const QColor &color)
{
    // Alpha is forced to opaque so that two colours differing in alpha alone compare equal. A red
    // of 128 is written as 0.502.
    const QRgb rgb = color.rgb() | 0xFF000000u;
    if (m_written.color && *m_written.color == rgb)
        return;
    m_output.number(qRed(rgb) / 255.0, COLOR_DECIMALS)
        .number(qGreen(rgb) / 255.0, COLOR_DECIMALS)
        .number(qBlue(rgb) / 255.0, COLOR_DECIMALS);
    m_output << "rg\n";
    m_written.color = rgb;
}

void PsPaintEngine::usePen(const QPen &pen, bool cosmetic)
{
    const double width = cosmetic && pen.widthF() <= 0.0 ? HAIRLINE_WIDTH : pen.widthF();
    if (!m_written.lineWidth || *m_written.lineWidth != width) {
        m_output.coordinate(width) << "w ";
        m_written.lineWidth = width;
    }
    const int cap = capCode(pen.capStyle());
    if (!m_written.cap || *m_written.cap != cap) {
        m_output.integer(cap) << "J ";
        m_written.cap = cap;
    }
    const int join = joinCode(pen.joinStyle());
    if (!m_written.join || *m_written.join != join) {
        m_output.integer(join) << "j ";
        m_written.join = join;
    }
    // Qt's miter limit is PostScript's: the miter's length in line widths.
    const double miter = std::max(1.0, pen.miterLimit());
    // The limit matters to miter joins alone, so other joins leave the old value recorded. It is
    // raised to at least 1 because setmiterlimit refuses less.
    if (join == 0 && (!m_written.miterLimit || *m_written.miterLimit != miter)) {
        m_output.coordinate(miter) << "M ";
        m_written.miterLimit = miter;
    }
    const QByteArray dash = dashOperands(pen);
    if (!m_written.dash || *m_written.dash != dash) {
        m_output << dash << " d ";
        m_written.dash = dash;
    }
}

// Writes the elements in the current matrix. A subpath that returns to its start is closed with h,
// so that a stroke joins there instead of ending in two caps; Qt marks a closed square just by a
// last line back to the start. With closeLast the last subpath is closed wherever it ends.
void PsPaintEngine::writePath(const QPainterPath &path, bool closeLast)
{
    const int count = path.elementCount();
    QPointF start;
    QPointF current;
    int segments = 0;
    const auto closeIfBack = [&](bool always) {
        if (segments > 0 && (always || current == start))
            m_output << "h\n";
    };
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            closeIfBack(false);
            m_output.coordinate(e.x).coordinate(e.y) << "m\n";
            start = current = QPointF(e.x, e.y);
            segments = 0;
            break;
        case QPainterPath::LineToElement:
            m_output.coordinate(e.x).coordinate(e.y) << "l\n";
            current = QPointF(e.x, e.y);
            ++segments;
            break;
        case QPainterPath::CurveToElement: {
            // A curve needs its two data elements; a path cut short ends the output here.
            if (i + 2 >= count)
                return;
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            m_output.coordinate(e.x).coordinate(e.y).coordinate(c2.x).coordinate(c2.y).coordinate(end.x).coordinate(
                end.y)
                << "c\n";
            current = QPointF(end.x, end.y);
            ++segments;
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    closeIfBack(closeLast);
}

void PsPaintEngine::writeRect(const QRectF &rect)
{
    m_output.coordinate(rect.x()).coordinate(rect.y()).coordinate(rect.width()).coordinate(rect.height()) << "re\n";
}

void PsPaintEngine::drawPath(const QPainterPath &path)
{
    if (!canDraw() || path.isEmpty())
        return;
    const bool fill = isVisible(m_brush);
    const bool stroke = hasVisiblePen();
    if (!fill && !stroke)
        return;
    syncClip();
    if (!m_transform.isAffine()) {
        // PostScript has no perspective: the path goes to the page mapped.
        const QTransform kept = m_transform;
        // With m_transform set to identity for the moment, filling and stroking take the mapped
        // path as user space; pen widths then count in points of the page.
        m_transform = QTransform();
        QPainterPath mapped = kept.map(path);
        mapped.setFillRule(path.fillRule());
        usePageMatrix();
        writePath(mapped);
        paintCurrentPath(mapped.fillRule(), fill, stroke, mapped);
        m_transform = kept;
    } else {
        useMatrix(m_transform);
        writePath(path);
        paintCurrentPath(path.fillRule(), fill, stroke, path);
    }
    m_output.flushIfFull();
}

void PsPaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    if (pointCount < 2 || !points)
        return;
    QPainterPath path;
    path.moveTo(points[0]);
    for (int i = 1; i < pointCount; ++i)
        path.lineTo(points[i]);
    // A polyline has no inside: the brush is taken away while drawPath() runs, so the pen alone
    // paints.
    if (mode == PolylineMode) {
        const QBrush kept = m_brush;
        m_brush = QBrush();
        drawPath(path);
        m_brush = kept;
        return;
    }
    path.closeSubpath();
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    drawPath(path);
}

void PsPaintEngine::drawRects(const QRectF *rects, int rectCount)
{
    if (!rects)
        return;
    if (!m_transform.isAffine()) {
        for (int i = 0; i < rectCount; ++i) {
            QPainterPath path;
            path.addRect(rects[i]);
            drawPath(path);
        }
        return;
    }
    if (!canDraw())
        return;
    const bool fill = isVisible(m_brush);
    const bool stroke = hasVisiblePen();
    if (!fill && !stroke)
        return;
    syncClip();
    useMatrix(m_transform);
    for (int i = 0; i < rectCount; ++i) {
        QPainterPath path;
        path.addRect(rects[i]);
        writeRect(rects[i]);
        paintCurrentPath(Qt::WindingFill, fill, stroke, path);
    }
    m_output.flushIfFull();
}

void PsPaintEngine::paintCurrentPath(Qt::FillRule rule, bool fill, bool stroke, const QPainterPath &path)
{
    // fill uses up the current path, so it runs between gsave and grestore, which brings the path
    // back for the stroke. The stroke comes second to lie over the fill's edge.
    if (fill && stroke) {
        save();
        fillCurrentPath(rule, m_brush, path.boundingRect(), m_transform);
        restore();
        strokeCurrentPath(path);
    } else if (fill) {
        fillCurrentPath(rule, m_brush, path.boundingRect(), m_transform);
    } else {
        strokeCurrentPath(path);
    }
}

void PsPaintEngine::fillCurrentPath(Qt::FillRule rule, const QBrush &brush, const QRectF &bounds,
                                    const QTransform &userMatrix)
{
    const bool oddEven = rule == Qt::OddEvenFill;
    if (PsPaintRules::brushKind(brush) == BrushKind::Solid) {
        useColor(PsPaintRules::solidColor(brush));
        m_output << (oddEven ? "ef\n" : "f\n");
        return;
    }
    // A brush that is not solid is painted over an area while the path serves as the clip.
    // restore() lifts that clip but brings the path back too, hence the n after it.
    save();
    m_output << (oddEven ? "eW n\n" : "W n\n");
    paintBrushInClip(brush, bounds, userMatrix.mapRect(bounds), userMatrix);
    restore();
    m_output << "n\n";
}

void PsPaintEngine::strokeCurrentPath(const QPainterPath &path)
{
    const bool cosmetic = isCosmetic(m_pen);
    // A cosmetic pen's width is in device units: the path, already in
    // place, is stroked in page space.
    if (cosmetic)
        usePageMatrix();
    usePen(m_pen, cosmetic);
    const QBrush brush = m_pen.brush();
    if (PsPaintRules::brushKind(brush) == BrushKind::Solid) {
        useColor(PsPaintRules::solidColor(brush));
        m_output << "s\n";
        return;
    }
    const double width = cosmetic ? std::max(1.0, m_pen.widthF()) : m_pen.widthF();
    // How far the stroke may reach from the path, taken generously: width 2 and miter limit 2 give
    // 2 * 2 + 1 = 5. A cosmetic pen's reach is in points and is added after mapping, another pen's
    // before.
    const double reach = width * std::max(1.0, m_pen.miterLimit()) + 1.0;
    const QRectF pageArea = cosmetic ? m_transform.map(path).boundingRect().adjusted(-reach, -reach, reach, reach)
                                     : m_transform.mapRect(path.boundingRect().adjusted(-reach, -reach, reach, reach));
    save();
    // strokepath outlines the line with the width, caps and dashes set by usePen(), so those must
    // be written first. The outline then acts as the clip for the brush.
    m_output << "strokepath W n\n";
    paintBrushInClip(brush, path.boundingRect(), pageArea, m_transform);
    restore();
    m_output << "n\n";
}

// Builds the matrix that carries the gradient's own coordinates into user space. In Qt's products
// the left factor applies first.
QTransform PsPaintEngine::gradientMatrix(const QBrush &brush, const QRectF &objectBounds,
                                         const QTransform &userMatrix) const
{
    const QGradient *gradient = brush.gradient();
    const QGradient::CoordinateMode mode = gradient ? gradient->coordinateMode() : QGradient::LogicalMode;
    // Lays the unit square over the object's box: for a box at (10, 20) of 100 x 50, the point
    // (0.5, 0.5) lands on (60, 45).
    const QTransform object(objectBounds.width(), 0, 0, objectBounds.height(), objectBounds.x(), objectBounds.y());
    switch (mode) {
    case QGradient::ObjectBoundingMode:
        return brush.transform() * object;
    case QGradient::ObjectMode:
        return object * brush.transform();
    case QGradient::StretchToDeviceMode: {
        // The unit square is stretched over the page; the inverse cancels the user matrix that is
        // applied afterwards.
        const QSizeF page = m_setup.pages.at(m_page).size;
        return brush.transform() * QTransform::fromScale(page.width(), page.height()) * userMatrix.inverted();
    }
    case QGradient::LogicalMode:
    default:
        return brush.transform() * QTransform::fromTranslate(m_brushOrigin.x(), m_brushOrigin.y());
    }
}

// Narrows an area to what can show, to keep rasters small. Clip steps count by their bounding
// boxes, so the result may be larger than the true clip, which still cuts the painting.
QRectF PsPaintEngine::visiblePageArea(const QRectF &pageArea) const
{
    const QSizeF page = m_setup.pages.at(m_page).size;
    QRectF area = pageArea.normalized().intersected(QRectF(QPointF(0, 0), page));
    if (m_clipEnabled) {
        for (const ClipStep &step : m_clip)
            area = area.intersected(step.path.boundingRect());
    }
    return area;
}

// Expects the shape set as the clip inside a save(), because it changes the matrix and leaves that
// to the caller's restore(). Brushes of the shading kind become a shading; other brushes, and
// gradients placed by a matrix without an inverse, become a raster.
void PsPaintEngine::paintBrushInClip(const QBrush &brush, const QRectF &objectBounds, const QRectF &pageArea,
                                     const QTransform &userMatrix)
{
    const QTransform toUser = gradientMatrix(brush, objectBounds, userMatrix);
    const bool gradient = brush.gradient() != nullptr;
    if (PsPaintRules::brushKind(brush) == BrushKind::Shading && toUser.isInvertible()) {
        useMatrix(userMatrix);
        if (!toUser.isIdentity()) {
            writeMatrix(m_output, toUser);
            m_output << "concat\n";
            // The concat leaves a matrix that is not on record, so the record is cleared and the
            // next useMatrix() writes in full.
            m_written.matrix.reset();
        }
        PsShadingWriter::write(m_output, *brush.gradient());
        return;
    }
    const QRectF area = visiblePageArea(pageArea);
    if (area.isEmpty())
        return;
    // Qt's patterns are drawn in device pixels, a point each here.
    const double dpi = isPattern(brush.style()) ? PointDeviceMetrics::RESOLUTION : PsRasterPatch::FILL_DPI;
    const QImage raster =
        PsRasterPatch::render(area, dpi, QColor(Qt::transparent), [&](QPainter &graphics) {
            // The whole raster, in user space.
            const QRectF rasterRect(0, 0, graphics.device()->width(), graphics.device()->height());
            // The raster's corners are taken back to user space, so that the polygon drawn with
            // the user matrix covers the raster exactly. This must precede setWorldTransform(),
            // which adds userMatrix to the painter's transform.
            const QPolygonF cover = (userMatrix * graphics.transform()).inverted().map(QPolygonF(rasterRect));
            graphics.setWorldTransform(userMatrix, true);
            graphics.setPen(Qt::NoPen);
            QBrush fill = brush;
            if (gradient) {
                // The gradient placed in user space, whatever its mode.
                QGradient placed = *brush.gradient();
                placed.setCoordinateMode(QGradient::LogicalMode);
                fill = QBrush(placed);
                fill.setTransform(toUser);
            } else {
                graphics.setBrushOrigin(m_brushOrigin);
            }
            // Opaque mode fills the gaps between a pattern's marks with the background, painted
            // first.
            if (isPattern(brush.style()) && m_backgroundMode == Qt::OpaqueMode) {
                graphics.setBrush(m_background);
                graphics.drawPolygon(cover);
            }
            graphics.setBrush(fill);
            graphics.drawPolygon(cover);
        });
    writeRaster(raster, area, true);
}

void PsPaintEngine::writeRaster(const QImage &raster, const QRectF &pageArea, bool smooth)
{
    if (raster.isNull())
        return;
    const Coverage coverage = PsPaintRules::imageCoverage(raster, raster.rect());
    if (coverage == Coverage::Invisible)
        return;
    usePageMatrix();
    save();
    // The image writer paints the unit square, which this matrix lays over the area. restore()
    // brings back the recorded matrix, so the concat needs no note in m_written.
    writeMatrix(m_output, QTransform(pageArea.width(), 0, 0, pageArea.height(), pageArea.x(), pageArea.y()));
    m_output << "concat\n";
    PsImageWriter::write(m_output, raster, smooth, coverage != Coverage::Opaque);
    restore();
    m_output << '\n';
}

void PsPaintEngine::drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &sr)
{
    drawImage(r, pixmap.toImage(), sr, Qt::AutoColor);
}

// Paints the part sr of the image into r. The source is widened to whole pixels, since a copy
// cannot split them, and a clip to r hides the surplus. Under perspective the image is first drawn
// into a raster of the page area.
void PsPaintEngine::drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags flags)
{
    Q_UNUSED(flags)
    if (!canDraw() || image.isNull() || r.isEmpty())
        return;
    const QRectF source = sr.intersected(QRectF(image.rect()));
    if (source.isEmpty())
        return;
    syncClip();
    if (!m_transform.isAffine()) {
        const QTransform transform = m_transform;
        const QRectF area = visiblePageArea(transform.mapRect(r));
        const bool smooth = m_smooth;
        writeRaster(PsRasterPatch::render(area, PsRasterPatch::FILL_DPI, QColor(Qt::transparent),
                                          [&](QPainter &graphics) {
                                              graphics.setWorldTransform(transform, true);
                                              graphics.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
                                              graphics.drawImage(r, image, sr);
                                          }),
                    area, true);
        return;
    }
    const QRect whole = source.toAlignedRect().intersected(image.rect());
    const Coverage coverage = PsPaintRules::imageCoverage(image, whole);
    if (coverage == Coverage::Invisible)
        return;
    const QImage part = whole == image.rect() ? image : image.copy(whole);
    // Where the whole pixels of the source land when the source fills r.
    const double scaleX = r.width() / source.width();
    const double scaleY = r.height() / source.height();
    // A source from x = 1.5, 2 wide, takes the whole pixels 1 to 3. In an r at 0, 20 wide, the
    // scale is 10, so the target starts at (1 - 1.5) * 10 = -5 and is 30 wide.
    const QRectF target(r.x() + (whole.x() - source.x()) * scaleX, r.y() + (whole.y() - source.y()) * scaleY,
                        whole.width() * scaleX, whole.height() * scaleY);
    useMatrix(m_transform);
    save();
    if (QRectF(whole) != source) {
        writeRect(r);
        m_output << "W n\n";
    }
    writeMatrix(m_output, QTransform(target.width(), 0, 0, target.height(), target.x(), target.y()));
    m_output << "concat\n";
    PsImageWriter::write(m_output, part, m_smooth, coverage != Coverage::Opaque);
    restore();
    m_output << '\n';
    m_output.flushIfFull();
}
