#pragma once

#include <QPaintDevice>
#include <QSizeF>

// The metrics of paint devices that stand for paper: 72 dots an inch, so
// that one unit is one point, over a page of the given size in points.
class PointDeviceMetrics
{
public:
    PointDeviceMetrics() = delete;

    static constexpr int RESOLUTION = 72;

    static int metric(QPaintDevice::PaintDeviceMetric metric, const QSizeF &pageSize);
};
