#pragma once

#include "page/PaintRecording.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSizeF>

#include <memory>

class PaintRecordingEngine;

// A paint device that records what is painted on it into a PaintRecording:
// 72 dots an inch (a unit is a point, as on paper) over a page of the given
// size. Painting on it draws nothing.
class PaintRecorder : public QPaintDevice
{
public:
    explicit PaintRecorder(const QSizeF &pageSize);
    ~PaintRecorder() override;
    PaintRecorder(const PaintRecorder &) = delete;
    PaintRecorder &operator=(const PaintRecorder &) = delete;

    QPaintEngine *paintEngine() const override;

    // The recording so far; the recorder starts a new one.
    PaintRecording take();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF m_pageSize;
    std::unique_ptr<PaintRecordingEngine> m_engine;
};
