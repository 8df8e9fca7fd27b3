#pragma once

#include "paint/PaintAgent.h"
#include "paint/PatternChangeListener.h"
#include "paint/RepeatedPatternTile.h"
#include "util/SoftCleanupReference.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class PatternPaint;

// An object pattern ("CustomPattern"): a document element repeated as a
// tile. The tile rectangle (bounds) puts the content's origin at its top
// left corner and cuts each tile out of the content's (0, 0, width, height);
// the background colour fills every tile first, and the pattern transform
// maps the whole tiling.
//
// Filling draws the content tile by tile as vectors, so a zoomed painter
// gets sharp tiles (a large fill whose tiles span whole device pixels draws
// the content once at device resolution and repeats those pixels); only image content, and getPaint() for painters that
// take a brush, use a rendered tile. Without a pattern transform the tile
// is rendered once at one pixel per unit; with one, at the resolution of
// the painter it fills (PatternPaint). Rendered tiles are held under the
// cache budget and rendered again once the budget dropped them.
//
// The paint is shared between documents painted on different threads while
// its content's caches change as it paints: the tile caches and the
// painting of the content are guarded by one lock. A pattern whose content
// (reached through its own fills) paints the pattern again paints nothing
// the second time.
//
// From its first paint on, the paint hears of changes of its content and
// its members through their change notification; a change marks the
// rendered tile stale (isPatternDirty). getPaint renders a stale tile again
// by itself.
class XPatternPaintAgent : public PaintAgent
{
public:
    // The kind name, "CustomPattern".
    static QString kind();
    // Fills that would draw more tiles than this draw one rendered tile as a
    // texture instead.
    static constexpr qint64 MAX_TILES = 250000;
    // Fills of more tiles than this repeat one tile drawn at device
    // resolution where the painter allows it (RepeatedPatternTile); fewer
    // are drawn tile by tile.
    static constexpr qint64 REPEAT_FROM_TILES = 64;

    // Bounds none: the content's bounds. An invalid background means none.
    XPatternPaintAgent(const XComponentPtr &content, const std::optional<QRectF> &bounds, const QColor &background,
                       const QTransform &transform);
    ~XPatternPaintAgent() override;

    PaintAgentPtr clone() const override;
    // A texture of the tile rendered at one pixel per unit, anchored at the
    // bounds under the pattern transform; Qt::NoBrush when no tile can be
    // made (no content, a degenerate or too large tile).
    QBrush getPaint() const override;
    // The same for a painter whose logical to device transform is
    // `deviceTransform`: with a pattern transform the tile is rendered at
    // that painter's resolution.
    QBrush getPaint(const QTransform &deviceTransform) const;
    // Image content: the shape filled with the rendered tile. Any other
    // content is drawn tile by tile inside the shape, below 0.99 opacity
    // through a layer of the painter's device pixels.
    void fill(QPainter &painter, const QPainterPath &shape, double alpha) const override;
    // Fills the outline the painter's pen strokes from `shape` as fill does.
    void draw(QPainter &painter, const QPainterPath &shape, double alpha) const override;
    QString getKind() const override;

    const XComponentPtr &getContent() const { return m_content; }
    const QRectF &getBounds() const { return m_bounds; }
    // Invalid: no background.
    const QColor &getBackground() const { return m_background; }
    const QTransform &getTransform() const { return m_transform; }

    // Bounding-box patterns have their tile rectangle and/or their content in
    // fractions of the bounds of each element they paint: such a pattern is
    // never painted itself, each element gets the copy fitToBounds makes for
    // it. For the code that makes the paint, before it is shared.
    void setBoundingBoxUnits(bool tileUnits, bool contentUnits);
    bool isBoundingBoxUnits() const override { return m_tileBoundingBox || m_contentBoundingBox; }
    bool isTileBoundingBox() const { return m_tileBoundingBox; }
    bool isContentBoundingBox() const { return m_contentBoundingBox; }
    // For a pattern whose tile is in bounding-box units and whose content
    // has a view box of its own: each fitted copy fits the view box into its
    // tile as "preserveAspectRatio" says (the content units then play no
    // part). For the code that makes the paint, before it is shared.
    void setContentViewBox(const QRectF &viewBox, const QString &preserveAspectRatio);
    const std::optional<QRectF> &getContentViewBox() const { return m_contentViewBox; }
    // The pattern that paints an element whose outline (before the element
    // transform) has `bounds`: for a bounding-box pattern a copy (new id)
    // whose tile rectangle (tile units) is mapped from the unit square onto
    // `bounds` and whose content (content units) is a copy scaled by the
    // bounds' width and height, or with a content view box a copy fitted
    // into the mapped tile; the copy asks for binding. Null when `bounds`
    // is empty or not finite. Any other pattern answers itself.
    PaintAgentPtr fitToBounds(const QRectF &bounds) const override;
    // True for a fitted copy: its geometry is in the element's own
    // coordinates, so the element must paint it under its transform.
    bool asksForBinding() const override { return m_asksForBinding; }

    // True when the content reported a change since the tile was made, or
    // the content itself answers that a pattern of its is stale.
    bool isPatternDirty() const;
    // Refreshes the content's own patterns, drops the rendered tiles and
    // clears the mark; true when something was stale.
    bool refreshPattern() const;

    // The tiles a tile-by-tile fill draws: columns x rows tiles, the first
    // one with its top left corner at origin (pattern coordinates).
    struct TileGrid
    {
        qint64 columns = 0;
        qint64 rows = 0;
        QPointF origin;
    };
    // The grid that covers a shape with bounds `shapeBounds` (in pattern
    // coordinates) with tiles of `tile`; none when the tile has a side not
    // above 0 or a value is not finite.
    static std::optional<TileGrid> tileGrid(const QRectF &shapeBounds, const QRectF &tile);

private:
    bool isImageContent() const;
    // The content the tile is rendered from: with a background a group of
    // a background rectangle and the content, else the content.
    const XComponentPtr &tileContent() const;
    // Under m_lock: drops the rendered tiles when the content changed.
    void takeStaleMark() const;
    void dropTiles() const;
    // Under m_lock.
    QBrush brushFor(const QTransform &deviceTransform) const;
    QBrush identityBrush() const;
    void warnTooLarge() const;
    // Under m_lock: `shape` filled with `brush` at the opacity.
    static void fillWithBrush(QPainter &painter, const QPainterPath &shape, const QBrush &brush, double opacity);
    // The shape's bounds in pattern coordinates; none when the pattern
    // transform cannot be inverted.
    std::optional<QRectF> patternBounds(const QPainterPath &shape) const;
    // Under m_lock and the recursion mark: the tile-by-tile fill, opaque.
    void paintTiles(QPainter &painter, const QPainterPath &shape, const TileGrid &grid) const;
    // Under m_lock: paintTiles at the opacity.
    void fillTiles(QPainter &painter, const QPainterPath &shape, double opacity) const;
    // Runs paint with the recursion mark set, unless it is set already.
    bool painting(const std::function<void()> &paint) const;
    // Under m_lock: registers the change listener with the content and its
    // members, once.
    void startListening() const;
    void listenTo(const XComponentPtr &element) const;

    XComponentPtr m_content;
    QRectF m_bounds;
    QColor m_background;
    QTransform m_transform;
    bool m_tileBoundingBox = false;
    bool m_contentBoundingBox = false;
    bool m_asksForBinding = false;
    std::optional<QRectF> m_contentViewBox;
    QString m_contentAspectRatio;

    mutable std::recursive_mutex m_lock;
    mutable bool m_painting = false;
    mutable bool m_warnedTooLarge = false;
    mutable XComponentPtr m_tileContent;
    mutable SoftCleanupReference<const QImage> m_tile;
    mutable std::unique_ptr<PatternPaint> m_patternPaint;
    mutable RepeatedPatternTile m_repeatedTile;
    PatternChangeListener::MarksPtr m_marks;
    mutable XComponentPtr m_listener;
};
