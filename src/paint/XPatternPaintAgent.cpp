/*
 * Paints shapes with a repeated tile of component content, either as a texture brush or by drawing
 * the content tile by tile. A fill works out which tiles the shape touches, then draws them
 * directly, through one repeated image when there are many, or as a texture when there are too
 * many. Rendered tiles are cached; a listener on the content sets marks, and the paths that use a
 * cached tile take the stale mark first and drop old tiles. The caches are reached under m_lock,
 * and a separate flag stops a pattern from painting itself through its own content.
 */
#include "paint/XPatternPaintAgent.h"

#include "util/ViewBoxFitter.h"
#include "xcomponent/XGenerator.h"
#include "paint/PaintAgentFactory.h"
#include "paint/PatternPaint.h"
#include "paint/PatternTileRenderer.h"
#include "paint/XPatternPaintParam.h"
#include "util/GraphicUtilities.h"
#include "util/ImageRegistry.h"
#include "util/MathUtil.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XImage.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

namespace {

bool isFinite(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

} // namespace

QString XPatternPaintAgent::kind()
{
    return XPatternPaintParam::kind();
}

XPatternPaintAgent::XPatternPaintAgent(const XComponentPtr &content, const std::optional<QRectF> &bounds,
                                       const QColor &background, const QTransform &transform)
    : m_content(content), m_background(background), m_transform(transform),
      m_marks(std::make_shared<PatternChangeListener::Marks>())
{
    // Explicit bounds win; without them the tile is the content's own bounds at this moment, not
    // followed later.
    if (bounds)
        m_bounds = *bounds;
    else if (m_content)
        m_bounds = m_content->getBounds2D();
}

XPatternPaintAgent::~XPatternPaintAgent() = default;

PaintAgentPtr XPatternPaintAgent::clone() const
{
    if (auto self = weak_from_this().lock())
        return std::const_pointer_cast<PaintAgent>(self);
    // Not shared yet (a stack object): an equal paint with the same id.
    auto copy = std::make_shared<XPatternPaintAgent>(m_content, m_bounds, m_background, m_transform);
    // Id and flag are not constructor arguments, so they are copied by hand.
    copy->setId(getId());
    copy->setFlag(isFlag());
    return copy;
}

QString XPatternPaintAgent::getKind() const
{
    return kind();
}

// --- Bounding-box patterns ---------------------------------------------------

void XPatternPaintAgent::setBoundingBoxUnits(bool tileUnits, bool contentUnits)
{
    m_tileBoundingBox = tileUnits;
    m_contentBoundingBox = contentUnits;
}

void XPatternPaintAgent::setContentViewBox(const QRectF &viewBox, const QString &preserveAspectRatio)
{
    m_contentViewBox = viewBox;
    m_contentAspectRatio = preserveAspectRatio;
}

// Resolves a bounding-box pattern against one shape's bounds and returns a separate pattern in
// plain coordinates. Patterns without such units come back through clone, and null means that the
// bounds are empty or not finite, so there is nothing to scale by.
PaintAgentPtr XPatternPaintAgent::fitToBounds(const QRectF &bounds) const
{
    if (!isBoundingBoxUnits())
        return clone();
    if (!isFinite(bounds) || !(bounds.width() > 0.0) || !(bounds.height() > 0.0))
        return nullptr;
    QRectF tile = m_bounds;
    // Tile values are fractions of the shape's box: a tile of (0.25, 0, 0.5, 0.5) in a box at
    // (100, 50) of 200 x 80 becomes (150, 50, 100, 40).
    if (m_tileBoundingBox)
        tile = QRectF(bounds.x() + m_bounds.x() * bounds.width(), bounds.y() + m_bounds.y() * bounds.height(),
                      m_bounds.width() * bounds.width(), m_bounds.height() * bounds.height());
    XComponentPtr content = m_content;
    // A view box takes precedence over content units; only one of the two scalings is applied.
    if (m_contentViewBox && m_tileBoundingBox && m_content) {
        // Scales and moves only: the fitting maps p to (m11 x + dx, m22 y + dy).
        const QTransform fitting =
            ViewBoxFitter::fit(*m_contentViewBox, tile.width(), tile.height(), m_contentAspectRatio);
        // Scaling changes the component itself, so it is done on a clone and m_content stays fit
        // for the next shape.
        content = m_content->clone();
        content->scaleAbout(fitting.m11(), fitting.m22(), 0.0, 0.0);
        content->translate(fitting.dx(), fitting.dy());
    } else if (m_contentBoundingBox && m_content) {
        content = m_content->clone();
        content->scaleAbout(bounds.width(), bounds.height(), 0.0, 0.0);
    }
    auto copy = std::make_shared<XPatternPaintAgent>(content, tile, m_background, m_transform);
    copy->m_asksForBinding = true;
    return copy;
}

// --- Rendered tiles ----------------------------------------------------------

QBrush XPatternPaintAgent::getPaint() const
{
    return getPaint(QTransform());
}

QBrush XPatternPaintAgent::getPaint(const QTransform &deviceTransform) const
{
    // The order matters: the listener is in place before a tile is made, so a change from then on
    // is marked, and stale tiles are dropped before a brush is taken from them.
    const std::lock_guard lock(m_lock);
    startListening();
    takeStaleMark();
    return brushFor(deviceTransform);
}

// Callers hold m_lock and have taken the stale mark. An identity transform uses a plain tile
// image; other transforms go to a PatternPaint, made on first need and kept.
QBrush XPatternPaintAgent::brushFor(const QTransform &deviceTransform) const
{
    if (!m_content)
        return QBrush();
    if (m_transform.isIdentity())
        return identityBrush();
    if (!m_patternPaint)
        m_patternPaint = std::make_unique<PatternPaint>(tileContent(), m_bounds, m_transform, m_background);
    QBrush brush;
    bool tooLarge = false;
    // When the pattern is already being painted the lambda does not run, and the brush stays
    // empty.
    painting([&] { brush = m_patternPaint->brushFor(deviceTransform, &tooLarge); });
    if (tooLarge)
        warnTooLarge();
    return brush;
}

QBrush XPatternPaintAgent::identityBrush() const
{
    // May be null even after an earlier render, so the tile is made again on demand.
    std::shared_ptr<const QImage> tile = m_tile.get();
    if (!tile) {
        if (!isFinite(m_bounds))
            return QBrush();
        const PatternTileRenderer::Plan plan = PatternTileRenderer::plan(m_bounds.size());
        if (plan.isEmpty()) {
            if (plan.tooLarge)
                warnTooLarge();
            return QBrush();
        }
        painting([&] { tile = PatternTileRenderer::render(*tileContent(), plan, m_background); });
        // Also reached on a nested call, where nothing was rendered; returning here keeps a null
        // tile out of the cache.
        if (!tile)
            return QBrush();
        m_tile.set(tile, ImageRegistry::costOf(*tile));
    }
    QBrush brush(*tile);
    QTransform brushTransform = TransformUtil::translation(m_bounds.x(), m_bounds.y());
    // Image pixels are first scaled to tile units and then moved to the tile's corner. A 100 pixel
    // wide image of a 50 unit tile is thus halved before the move.
    TransformUtil::concatenate(brushTransform, PatternTileRenderer::imageToTile(m_bounds.size(), tile->size()));
    brush.setTransform(brushTransform);
    return brush;
}

// The content to render, built once and kept: the plain content without a background, or a group
// with a filled rectangle beneath it.
const XComponentPtr &XPatternPaintAgent::tileContent() const
{
    if (m_tileContent)
        return m_tileContent;
    m_tileContent = m_content;
    if (!m_background.isValid() || !m_content)
        return m_tileContent;
    const XComponentPtr group = XGenerator::findGenerator(QStringLiteral("Group"));
    const XComponentPtr backdrop = XGenerator::findGenerator(QStringLiteral("GeomShape"));
    // Without both generators the content alone is used, as already stored above.
    if (!group || !backdrop)
        return m_tileContent;
    // The tile's own rectangle in the content's coordinates, first in depth
    // order, then the content over it.
    backdrop->setShape(ShapeBuilder::rectangle(0.0, 0.0, m_bounds.width(), m_bounds.height()));
    backdrop->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(m_background));
    backdrop->setStrokePaint(nullptr);
    group->setChildren({backdrop, m_content});
    m_tileContent = group;
    return m_tileContent;
}

void XPatternPaintAgent::takeStaleMark() const
{
    // Reading and clearing are one atomic step ahead of the drop, so a change arriving during the
    // drop sets the mark again for the next caller.
    if (m_marks->tileStale.exchange(false))
        dropTiles();
}

// Clears the three places that hold rendered pixels. The PatternPaint object itself is kept and
// only told to forget its tiles.
void XPatternPaintAgent::dropTiles() const
{
    m_tile.reset();
    m_repeatedTile.invalidate();
    if (m_patternPaint)
        m_patternPaint->invalidate();
}

void XPatternPaintAgent::warnTooLarge() const
{
    // One warning per object, as a repaint would otherwise repeat it each time.
    if (m_warnedTooLarge)
        return;
    m_warnedTooLarge = true;
    qWarning("Pattern %s: its tile of %g x %g is too large to be rendered; it paints nothing.",
             qUtf8Printable(getId()), m_bounds.width(), m_bounds.height());
}

// Runs the callback unless one is already running for this pattern, and returns whether it ran.
// This ends the recursion when the content is itself filled with this pattern.
bool XPatternPaintAgent::painting(const std::function<void()> &paint) const
{
    if (m_painting)
        return false;
    m_painting = true;
    try {
        paint();
    } catch (...) {
        // The flag must be cleared on a throw as well, or the pattern would paint nothing from
        // then on.
        m_painting = false;
        throw;
    }
    m_painting = false;
    return true;
}

// --- Dirtiness ---------------------------------------------------------------

void XPatternPaintAgent::startListening() const
{
    // Until the content is first painted there is nothing a change could
    // make stale.
    if (m_listener)
        return;
    m_listener = std::make_shared<PatternChangeListener>(m_marks);
    listenTo(m_content);
}

void XPatternPaintAgent::listenTo(const XComponentPtr &element) const
{
    if (!element)
        return;
    // Removing first keeps one registration per element, since refreshPattern walks the same tree
    // again.
    element->removeChangeListener(m_listener);
    element->addChangeListener(m_listener);
    for (const XComponentPtr &member : element->getChildren())
        listenTo(member);
}

bool XPatternPaintAgent::isPatternDirty() const
{
    // The atomic mark is read without the lock, so a known change is answered without waiting for
    // a paint in progress.
    if (m_marks->dirty.load())
        return true;
    const std::lock_guard lock(m_lock);
    return m_content && m_content->isPatternDirty();
}

// Takes the marks, refreshes the content and drops tiles only if they are out of date. The result
// also covers a change whose tile was already remade: dirty is then true and tileStale false, so
// the caller hears of it but the new tile survives.
bool XPatternPaintAgent::refreshPattern() const
{
    const std::lock_guard lock(m_lock);
    const bool dirty = m_marks->dirty.exchange(false);
    // A tile made since the change (getPaint) is current already.
    bool tileStale = m_marks->tileStale.exchange(false);
    if (m_content) {
        // Asked before the refresh, because a refresh can clear the dirty state, as this method
        // does with its own marks.
        const bool contentDirty = m_content->isPatternDirty();
        const bool contentChanged = m_content->refreshPattern();
        tileStale = tileStale || contentDirty || contentChanged;
        // Members added since are heard from too.
        if (m_listener)
            listenTo(m_content);
    }
    if (tileStale)
        dropTiles();
    return dirty || tileStale;
}

// --- Filling -----------------------------------------------------------------

bool XPatternPaintAgent::isImageContent() const
{
    return m_content && m_content->getTypeName() == XImage::typeName();
}

void XPatternPaintAgent::fillWithBrush(QPainter &painter, const QPainterPath &shape, const QBrush &brush,
                                       double opacity)
{
    if (brush.style() == Qt::NoBrush)
        return;
    // The opacity replaces the painter's own inside this save and restore.
    painter.save();
    painter.setOpacity(opacity);
    painter.fillPath(shape, brush);
    painter.restore();
}

void XPatternPaintAgent::fill(QPainter &painter, const QPainterPath &shape, double alpha) const
{
    const double opacity = effectiveOpacity(alpha);
    if (opacity <= 0.0 || !m_content)
        return;
    const std::lock_guard lock(m_lock);
    startListening();
    // Image content is drawn as a texture brush whatever the number of tiles; other content goes
    // tile by tile.
    if (isImageContent()) {
        takeStaleMark();
        fillWithBrush(painter, shape, brushFor(painter.deviceTransform()), opacity);
        return;
    }
    fillTiles(painter, shape, opacity);
}

void XPatternPaintAgent::draw(QPainter &painter, const QPainterPath &shape, double alpha) const
{
    const QPen pen = painter.pen();
    if (pen.style() == Qt::NoPen || effectiveOpacity(alpha) <= 0.0)
        return;
    // The stroke becomes an outline with the pen's width, caps, joins and dashes, which is then
    // filled like any shape.
    QPainterPathStroker stroker(pen);
    // A hairline pen strokes one unit wide.
    if (!(pen.widthF() > 0.0))
        stroker.setWidth(1.0);
    fill(painter, stroker.createStroke(shape), alpha);
}

// The shape's bounds in pattern coordinates, where tiles are upright rectangles. Under rotation
// this is the box around the mapped bounds, so it may take in extra tiles, which the shape's clip
// hides. A transform without an inverse gives no bounds, and nothing is painted.
std::optional<QRectF> XPatternPaintAgent::patternBounds(const QPainterPath &shape) const
{
    const QRectF bounds = shape.boundingRect();
    if (m_transform.isIdentity())
        return bounds;
    bool invertible = false;
    const QTransform inverse = m_transform.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    return inverse.mapRect(bounds);
}

std::optional<XPatternPaintAgent::TileGrid> XPatternPaintAgent::tileGrid(const QRectF &shapeBounds,
                                                                          const QRectF &tile)
{
    const double tileWidth = tile.width();
    const double tileHeight = tile.height();
    if (!isFinite(tile) || !isFinite(shapeBounds) || !(tileWidth > 0.0) || !(tileHeight > 0.0))
        return std::nullopt;
    // Position of the shape in tiles from the tile's corner. Floor, not truncation, keeps this
    // right to the left of it: x = -5 with tiles of 10 gives -0.5, so the grid starts at -10.
    const double fx = (shapeBounds.x() - tile.x()) / tileWidth;
    const double fy = (shapeBounds.y() - tile.y()) / tileHeight;
    // Offset in the first tile, plus the width with one unit to spare, plus 0.499 so that rounding
    // acts nearly as a ceiling. For tiles of 10 from 0 and a shape from 25 to 45, this is 0.5 +
    // 2.1 + 0.499 = 3.099, so 3 columns from 20 to 50.
    const double columns = fx - std::floor(fx) + (shapeBounds.width() + 1.0) / tileWidth + 0.499;
    const double rows = fy - std::floor(fy) + (shapeBounds.height() + 1.0) / tileHeight + 0.499;
    if (!std::isfinite(fx) || !std::isfinite(fy) || !std::isfinite(columns) || !std::isfinite(rows))
        return std::nullopt;
    TileGrid grid;
    grid.columns = std::max<qint64>(0, MathUtil::roundToLong(columns));
    grid.rows = std::max<qint64>(0, MathUtil::roundToLong(rows));
    grid.origin = QPointF(tile.x() + tileWidth * std::floor(fx), tile.y() + tileHeight * std::floor(fy));
    return grid;
}

void XPatternPaintAgent::fillTiles(QPainter &painter, const QPainterPath &shape, double opacity) const
{
    const std::optional<QRectF> bounds = patternBounds(shape);
    if (!bounds)
        return;
    const std::optional<TileGrid> grid = tileGrid(*bounds, m_bounds);
    if (!grid || grid->columns == 0 || grid->rows == 0)
        return;
    // Dividing avoids the overflow that columns times rows could cause, and the test above has
    // ruled out zero rows.
    if (grid->columns > MAX_TILES / grid->rows) {
        // Too many tiles to draw one by one: one rendered tile as a texture.
        takeStaleMark();
        fillWithBrush(painter, shape, brushFor(painter.deviceTransform()), opacity);
        return;
    }
    if (opacity >= 1.0) {
        painting([&] { paintTiles(painter, shape, *grid); });
        return;
    }

    // Translucent: the tiles go opaque into a layer of the device pixels
    // the shape covers, which is then drawn at the opacity (the content
    // sets opacities of its own as it paints).
    const QTransform toDevice = painter.deviceTransform();
    QRectF area = toDevice.mapRect(shape.boundingRect());
    if (const QPaintDevice *device = painter.device()) {
        const double ratio = device->devicePixelRatio();
        area &= QRectF(0.0, 0.0, device->width() * ratio, device->height() * ratio);
    }
    // The clip's bounds are in logical units, so they are mapped before being cut with the device
    // area.
    if (painter.hasClipping())
        area &= toDevice.mapRect(painter.clipBoundingRect());
    const QRect pixels = GraphicUtilities::integerBounds(area);
    if (pixels.isEmpty())
        return;
    // Keeps the layer within the limits used for rendered tiles; beyond them the tiles are drawn
    // straight to the painter.
    if (pixels.width() > PatternTileRenderer::MAX_SIDE || pixels.height() > PatternTileRenderer::MAX_SIDE
        || qint64(pixels.width()) * pixels.height() > PatternTileRenderer::MAX_PIXELS) {
        painter.save();
        painter.setOpacity(opacity);
        painting([&] { paintTiles(painter, shape, *grid); });
        painter.restore();
        return;
    }
    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the layer is drawn below.
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        QTransform layerTransform = toDevice;
        // The shift comes after the device mapping and so counts in pixels: with the area at (100,
        // 40), that device pixel lands on (0, 0) of the layer.
        TransformUtil::preConcatenate(layerTransform, TransformUtil::translation(-pixels.x(), -pixels.y()));
        layerPainter.setTransform(layerTransform);
        painting([&] { paintTiles(layerPainter, shape, *grid); });
    }
    painter.save();
    // A world transform under which logical units are device pixels.
    QTransform toPixels = painter.worldTransform().inverted();
    // World inverse followed by the device mapping leaves just what the painter applies after its
    // world transform; setting the inverse of that cancels it.
    TransformUtil::preConcatenate(toPixels, toDevice);
    painter.setWorldTransform(toPixels.inverted());
    painter.setOpacity(opacity);
    painter.drawImage(QPointF(pixels.topLeft()), layer);
    painter.restore();
}

void XPatternPaintAgent::paintTiles(QPainter &painter, const QPainterPath &shape, const TileGrid &grid) const
{
    const double tileWidth = m_bounds.width();
    const double tileHeight = m_bounds.height();
    const QRectF tileRect(0.0, 0.0, tileWidth, tileHeight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Clip and background come before the pattern transform, because the shape is in the painter's
    // coordinates and not the pattern's.
    painter.setClipPath(shape, Qt::IntersectClip);
    if (m_background.isValid())
        painter.fillPath(shape, m_background);
    if (!m_transform.isIdentity())
        painter.setTransform(m_transform, true);
    // The product cannot overflow, as fillTiles lets through at most MAX_TILES tiles.
    if (grid.columns * grid.rows > REPEAT_FROM_TILES) {
        takeStaleMark();
        const QRectF area(grid.origin, QSizeF(tileWidth * double(grid.columns), tileHeight * double(grid.rows)));
        // A false return has drawn nothing, so the loop below can paint every tile without
        // doubling any.
        if (m_repeatedTile.paint(painter, *m_content, tileRect.size(), grid.origin, area)) {
            painter.restore();
            return;
        }
    }
    for (qint64 row = 0; row < grid.rows; ++row) {
        for (qint64 column = 0; column < grid.columns; ++column) {
            // Each tile saves and restores: its clip must not narrow the next.
            painter.save();
            // Each position is computed from the grid origin and the index, so rounding errors do
            // not add up along a row.
            painter.translate(grid.origin.x() + tileWidth * double(column), grid.origin.y() + tileHeight * double(row));
            painter.setClipRect(tileRect, Qt::IntersectClip);
            XComponent::paintElement(*m_content, painter, false);
            painter.restore();
        }
    }
    painter.restore();
}
