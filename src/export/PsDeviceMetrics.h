#pragma once

#include <QPaintDevice>
#include <QSizeF>

// The metrics of the PostScript paint devices: 72 dots an inch, so that
// one unit is one point, over a page of the given size in points.
class PsDeviceMetrics
{
public:
    PsDeviceMetrics() = delete;

    static constexpr int RESOLUTION = 72;

    static int metric(QPaintDevice::PaintDeviceMetric metric, const QSizeF &pageSize);
};
