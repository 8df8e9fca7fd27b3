#include "gui/RulerScale.h"

#include <cmath>

namespace {

struct UnitScale
{
    double step;
    int longEvery;
    // 0: no medium ticks.
    int mediumEvery;
    // A label on every long tick: its number of long steps times this.
    int labelFactor;
};

constexpr UnitScale kScales[] = {
    {10.0, 10, 5, 100}, // pixel
    {12.0, 8, 4, 1},    // inch
    {7.56, 5, 0, 1},    // centimetre
    {12.0, 8, 4, 72},   // point
};

constexpr int kInch = 1;

// More ticks than any screen shows: a scale this dense draws none.
constexpr double kMaximumTicks = 100000.0;

} // namespace

RulerScale::RulerScale(int unit)
    : m_unit(unit >= 0 && unit < int(std::size(kScales)) ? unit : kInch)
{
}

double RulerScale::getStep() const
{
    return kScales[m_unit].step;
}

RulerScale::Tick RulerScale::tick(qint64 index, double offset, double zoom) const
{
    const UnitScale &scale = kScales[m_unit];
    Tick tick;
    tick.position = (double(index) * scale.step + offset) * zoom;
    if (index % scale.longEvery == 0) {
        tick.top = LONG_TOP;
        tick.labelled = true;
        tick.number = index / scale.longEvery * scale.labelFactor;
    } else if (scale.mediumEvery != 0 && index % scale.mediumEvery == 0) {
        tick.top = MEDIUM_TOP;
    }
    return tick;
}

QList<RulerScale::Tick> RulerScale::ticks(double offset, double zoom, double length) const
{
    QList<Tick> result;
    if (!(zoom > 0.0) || !std::isfinite(zoom) || !std::isfinite(offset) || !(length >= 0.0))
        return result;
    const double step = getStep();
    // 0 <= (i x step + offset) x zoom <= length
    const double first = std::ceil(-offset / step);
    const double last = std::floor((length / zoom - offset) / step);
    if (!(last >= first) || last - first > kMaximumTicks)
        return result;
    // One index either side: the rounding of the bounds may cut a tick at
    // either end, the test on the position keeps the true ones.
    for (qint64 index = qint64(first) - 1; index <= qint64(last) + 1; ++index) {
        const Tick t = tick(index, offset, zoom);
        if (t.position >= 0.0 && t.position <= length)
            result.append(t);
    }
    return result;
}
