#pragma once

#include "page/PaintRecording.h"

#include <QPaintEngine>

// The paint engine of PaintRecorder: every state change and drawing goes
// into the recording as a command. Text becomes glyph outlines through
// Qt's default path fallback, pixmaps and pixmap textures images, so that
// the recording holds nothing bound to the GUI thread.
class PaintRecordingEngine : public QPaintEngine
{
public:
    PaintRecordingEngine();

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawRects(const QRectF *rects, int rectCount) override;
    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &sr) override;
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags flags) override;
    void drawTiledPixmap(const QRectF &r, const QPixmap &pixmap, const QPointF &s) override;
    Type type() const override;

    PaintRecording take();

private:
    PaintRecording m_recording;
};
