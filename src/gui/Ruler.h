#pragma once

#include <QLabel>
#include <QPointer>

class CanvasPanel;

// A ruler beside a canvas: the horizontal one above it and the vertical one
// to its left. The canvas keeps both and tells them when its zoom, offset or
// page size changed; each ruler keeps the canvas it serves.
class Ruler : public QLabel
{
public:
    ~Ruler() override = default;

    void setCanvas(CanvasPanel *canvas);
    void clearCanvas();
    // Null when none is set or it is gone.
    CanvasPanel *getCanvas() const;

    // Takes zoom and offsets from the canvas, rebuilds the ticks, repaints.
    virtual void refreshFromCanvas() = 0;
    // Sets the ruler's size and rebuilds its ticks.
    virtual void rebuildTicks() = 0;

protected:
    explicit Ruler(QWidget *parent = nullptr);

private:
    QPointer<CanvasPanel> m_canvas;
};
