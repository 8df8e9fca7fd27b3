#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>

class CanvasPanel;
class QLineF;
class QPaintEvent;

// A ruler beside a canvas: the horizontal one above it and the vertical one
// to its left, 17 pixels across and 1600 long. The canvas keeps both and
// tells them when its zoom, offset or page size changed; each ruler keeps the
// canvas it serves and a copy of its zoom and offsets.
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

    ~Ruler() override = default;

    void setCanvas(CanvasPanel *canvas);
    void clearCanvas();
    // Null when none is set or it is gone.
    CanvasPanel *getCanvas() const;

    // Takes zoom and offsets from the canvas, rebuilds the ticks, repaints.
    virtual void refreshFromCanvas() = 0;
    // Sets the ruler's size and rebuilds its ticks.
    virtual void rebuildTicks() = 0;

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

    void paintEvent(QPaintEvent *event) override;

private:
    QLineF cursorMarkLine() const;

    QPointer<CanvasPanel> m_canvas;
    Qt::Orientation m_orientation = Qt::Horizontal;
    float m_zoom = 1.0f;
    float m_xOffset = 0.0f;
    float m_yOffset = 0.0f;
    int m_cursorMark = -1;
    QList<QRect> m_xorRects;
};
