#pragma once

#include "gui/ClickTracker.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class CanvasPanel;
class QLineF;
class QMouseEvent;
class QPainter;
class QPaintEvent;
class QResizeEvent;

// A ruler beside a canvas: the horizontal one above it and the vertical one
// to its left, 17 pixels across and 1600 long (longer when its window is).
// The canvas keeps both and tells them when its zoom, offset or page size
// changed; each ruler keeps the canvas it serves and a copy of its zoom and
// offsets.
//
// It shows the ticks and numbers of the message bar's unit (RulerScale) at
// that zoom and offset, built once into a cached path, and a mark for each
// guide of its direction on the canvas's page: the horizontal ruler marks
// the vertical guides, the vertical ruler the horizontal ones. A move over
// the ruler shows the pointer's page coordinate along it on the message
// bar; a click there adds a guide, or removes the one within 1 pixel.
//
// Over the ruler lie two marks drawn exclusive-or: the cursor mark, a line
// across the ruler where the pointer is, and the bands that the pointer
// read-out fills while the mouse is dragged. Filling a band a second time
// takes it away again, as XOR does. A ruler made without an orientation is a
// horizontal one.
class Ruler : public QLabel
{
public:
    static constexpr int THICKNESS = 17;
    static constexpr int LENGTH = 1600;

    // The colour of the guide marks and the cursor mark.
    static QColor guideColor();
    // The colour of the dragged bands.
    static QColor bandColor();
    // The ruler's ground; ticks and labels are black on it.
    static QColor backgroundColor();
    // "Dialog", plain, 10 pixels.
    static QFont labelFont();

    ~Ruler() override = default;

    void setCanvas(CanvasPanel *canvas);
    void clearCanvas();
    // Null when none is set or it is gone.
    CanvasPanel *getCanvas() const;

    // Takes zoom and offsets from the canvas, drops the cursor mark until
    // the next move, rebuilds the ticks, repaints.
    virtual void refreshFromCanvas() = 0;
    // Sets the ruler's size and rebuilds its ticks in the message bar's
    // unit.
    virtual void rebuildTicks() = 0;

    // The unit of the ticks: 0 pixel, 1 inch, 2 centimetre, 3 point. Values
    // of 3 or more (and below 0) become 1; rebuildTicks takes the message
    // bar's unit, point included, instead.
    void setUnit(int unit);
    int getUnit() const { return m_unit; }
    // Whether the ticks are built for the current view.
    bool isPrepared() const { return m_prepared; }
    // The ticks and the base line, in ruler pixels.
    const QPainterPath &getTickPath() const { return m_ticks; }
    // The length the ticks cover: LENGTH, or the ruler's own extent when
    // that is longer.
    int tickLength() const;

    // The page coordinate under a ruler position along the ruler:
    // trunc(position / zoom - offset + 0.5), saturating.
    int pageCoordinateAt(double position) const;
    // The pointer moved over the ruler (ruler pixels): the cursor mark goes
    // there and the message bar's coordinate label shows the page
    // coordinate along the ruler and -1 for the other one, each converted
    // to the message bar's unit ("150 : -1" on the horizontal ruler,
    // "-1 : 150" on the vertical one).
    void showPosition(const QPointF &pointer);
    // A click at the pointer: the guide at the page coordinate there is
    // toggled on the canvas's page; when it changed, the canvas repaints
    // the strip around it, the ruler repaints and the document counts as
    // modified.
    void toggleGuide(const QPointF &pointer);

    // Moves the cursor mark to the pointer's view position: x on a
    // horizontal ruler, y on a vertical one, truncated after adding 0.5.
    virtual void showCursorMark(float x, float y);
    // The cursor mark's position along the ruler; -1 for none.
    int getCursorMark() const { return m_cursorMark; }
    void clearCursorMark();

    // Fills the rectangle exclusive-or: a rectangle filled already goes away.
    void xorFillRect(const QRect &rect);
    const QList<QRect> &getXorRects() const { return m_xorRects; }

    Qt::Orientation getOrientation() const { return m_orientation; }
    float getZoom() const { return m_zoom; }
    float getXOffset() const { return m_xOffset; }
    float getYOffset() const { return m_yOffset; }

    // LENGTH along the ruler, THICKNESS across.
    QSize sizeHint() const override;

protected:
    explicit Ruler(QWidget *parent = nullptr);
    Ruler(Qt::Orientation orientation, QWidget *parent);

    // Copies the canvas's zoom and offsets (when there is a canvas).
    void takeViewFromCanvas();
    // What both rulers' rebuildTicks do.
    void prepareTicks();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Label
    {
        QPointF position;
        QString text;
    };

    bool isHorizontal() const { return m_orientation == Qt::Horizontal; }
    QLineF cursorMarkLine() const;
    // A line across the ruler at `at` from `from` to `to`, or one along it
    // at `across`.
    QLineF lineAcross(double at, double from, double to) const;
    QLineF lineAlong(double across, double from, double to) const;
    // The ground, the ticks, the labels and the guide marks.
    void paintRuler(QPainter &painter);
    void paintGuideMarks(QPainter &painter) const;
    // The view offset along the ruler, and a point's coordinate along it.
    float offsetAlong() const;
    double along(const QPointF &point) const;

    QPointer<CanvasPanel> m_canvas;
    Qt::Orientation m_orientation = Qt::Horizontal;
    float m_zoom = 1.0f;
    float m_xOffset = 0.0f;
    float m_yOffset = 0.0f;
    int m_cursorMark = -1;
    QList<QRect> m_xorRects;
    int m_unit = 1;
    QPen m_stroke;
    QPainterPath m_ticks;
    QList<Label> m_labels;
    bool m_prepared = false;
    ClickTracker m_click;
};
