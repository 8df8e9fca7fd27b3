/*
 * Answers a paint device's metric queries from a page size in points: dots equal points, and
 * millimetres are derived from them.
 */
#include "page/PointDeviceMetrics.h"

#include "util/MathUtil.h"

#include <algorithm>
#include <climits>

int PointDeviceMetrics::metric(QPaintDevice::PaintDeviceMetric metric, const QSizeF &pageSize)
{
    constexpr double MM_PER_POINT = 25.4 / RESOLUTION;
    switch (metric) {
    case QPaintDevice::PdmWidth:
        // At least one dot, so that an empty page size still gives a device with an extent.
        return std::max(1, MathUtil::roundToInt(pageSize.width()));
    case QPaintDevice::PdmHeight:
        return std::max(1, MathUtil::roundToInt(pageSize.height()));
    case QPaintDevice::PdmWidthMM:
        // A width of 612 points gives 612 * 25.4 / 72 = 215.9, so 216 mm.
        return MathUtil::roundToInt(pageSize.width() * MM_PER_POINT);
    case QPaintDevice::PdmHeightMM:
        return MathUtil::roundToInt(pageSize.height() * MM_PER_POINT);
    case QPaintDevice::PdmNumColors:
        return INT_MAX;
    case QPaintDevice::PdmDepth:
        return 32;
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
        return RESOLUTION;
    case QPaintDevice::PdmDevicePixelRatio:
        return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
        // The pixel ratio of 1 in Qt's fixed-point form.
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}
