/*
 * Lends painters one engine, owned by the recorder, which gathers their commands until take hands
 * them over. Sizes reported to Qt derive from the page size.
 */
#include "page/PaintRecorder.h"

#include "page/PaintRecordingEngine.h"
#include "page/PointDeviceMetrics.h"

PaintRecorder::PaintRecorder(const QSizeF &pageSize)
    : m_pageSize(pageSize), m_engine(std::make_unique<PaintRecordingEngine>())
{
}

PaintRecorder::~PaintRecorder() = default;

QPaintEngine *PaintRecorder::paintEngine() const
{
    return m_engine.get();
}

PaintRecording PaintRecorder::take()
{
    return m_engine->take();
}

int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    return PointDeviceMetrics::metric(metric, m_pageSize);
}
