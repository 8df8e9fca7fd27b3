#pragma once

#include <QObject>
#include <QRegion>

class CanvasPanel;
class QEvent;

// Collects the areas a shown canvas paints. Waits for the canvas to be
// exposed and paints what is pending before it starts.
class CanvasPaintRecorder : public QObject
{
public:
    explicit CanvasPaintRecorder(CanvasPanel &canvas);

    // Paints what is pending, as the event loop would, and answers what was
    // painted since the last call.
    QRegion flush();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CanvasPanel &m_canvas;
    QRegion m_painted;
};
