#pragma once

#include "export/PsDocumentSetup.h"
#include "export/PsPaintRules.h"

#include <QBrush>
#include <QList>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <optional>

class PsOutput;

// The paint engine of PsPaintDevice: writes what QPainter paints as the
// pages of one DSC PostScript file (PsDocumentStructure frames them).
//
// It works in Qt's coordinates: a page's y axis is flipped once, and the
// painter's transform is written as one matrix (T) when it changed and
// something is drawn, never folded into the coordinates. Paths are filled
// by their fill rule and stroked with the pen's width, caps, joins, miter
// limit and dashes (Qt's dash pattern is in widths, PostScript's in user
// units); cosmetic pens are stroked in page space, a width of 0 as a
// 0.24 pt hairline. Solid colours are setrgbcolor; linear and radial
// gradients with pad spread shadings; other brushes a raster of the
// filled area clipped to the path. Images are RGB, masked where their
// alpha is 0 or 1 only. Text is filled as glyph outlines (Qt's default
// path fallback), so no font is embedded.
//
// PostScript can only intersect clips, Qt also replaces them: the body
// runs inside one gsave level, a replaced or removed clip goes back to it
// ("Q q") and the graphics state is written again. The clip is kept in
// page space, so that Qt's restore (which replays its clips) and a new
// page find it again.
//
// PostScript paints opaquely: alpha below 1 is for the page raster
// (PsPageAnalyzer decides); here a paint with alpha 0, or an opacity of 0,
// draws nothing and any other alpha paints opaquely.
class PsPaintEngine : public QPaintEngine
{
public:
    PsPaintEngine(PsOutput &output, const PsDocumentSetup &setup);

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawRects(const QRectF *rects, int rectCount) override;
    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &sr) override;
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags flags) override;
    Type type() const override;

    // Ends the page being painted and begins the next one of the setup;
    // false after the last.
    bool newPage();
    // The page being painted, from 0.
    int pageIndex() const { return m_page; }
    const PsDocumentSetup &setup() const { return m_setup; }

private:
    // What the PostScript graphics state holds, as far as written since
    // the last "Q q"; an empty value is not known and is written again.
    struct Written {
        std::optional<QTransform> matrix;
        std::optional<QRgb> color;
        std::optional<double> lineWidth;
        std::optional<int> cap;
        std::optional<int> join;
        std::optional<double> miterLimit;
        std::optional<QByteArray> dash;
    };
    struct ClipStep {
        QPainterPath path; // in page space
    };

    void beginPage();
    void endPage();
    bool canDraw() const;
    bool hasVisiblePen() const;
    // Writes the clip Qt's state asks for, where it differs from the one
    // written.
    void syncClip();
    void addClip(Qt::ClipOperation operation, const QPainterPath &path);
    void resetToPageState();

    void useMatrix(const QTransform &matrix);
    void usePageMatrix() { useMatrix(QTransform()); }
    void useColor(const QColor &color);
    void usePen(const QPen &pen, bool cosmetic);
    void writePath(const QPainterPath &path, bool closeLast = false);
    void writeRect(const QRectF &rect);

    // Fills and strokes the path just written (in user space, `bounds` its
    // bounds there) and consumes it.
    void paintCurrentPath(Qt::FillRule rule, bool fill, bool stroke, const QPainterPath &path);
    void fillCurrentPath(Qt::FillRule rule, const QBrush &brush, const QRectF &bounds, const QTransform &userMatrix);
    void strokeCurrentPath(const QPainterPath &path);
    // Paints the brush over the current clip (the path just clipped).
    void paintBrushInClip(const QBrush &brush, const QRectF &objectBounds, const QRectF &pageArea,
                          const QTransform &userMatrix);
    // Gradient coordinates to user space.
    QTransform gradientMatrix(const QBrush &brush, const QRectF &objectBounds, const QTransform &userMatrix) const;
    // The part of the page an area of page space can paint: within the
    // page and the clip.
    QRectF visiblePageArea(const QRectF &pageArea) const;
    void writeRaster(const QImage &raster, const QRectF &pageArea, bool smooth);

    // gsave and grestore, keeping what is known written.
    void save();
    void restore();

    PsOutput &m_output;
    PsDocumentSetup m_setup;
    int m_page = -1;
    bool m_pageOpen = false;

    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    QPointF m_brushOrigin;
    QBrush m_background;
    Qt::BGMode m_backgroundMode = Qt::TransparentMode;
    qreal m_opacity = 1.0;
    bool m_smooth = false;

    QList<ClipStep> m_clip;
    bool m_clipEnabled = false;
    // The clip steps the PostScript state holds now.
    QList<ClipStep> m_writtenClip;
    bool m_clipDirty = false;

    Written m_written;
    QList<Written> m_savedWritten;
};
