#include "paint/GradientStopBuilder.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLevel = 1.0 / 255.0;
// More stops than an interval can need (three channels of 255 levels each).
constexpr int kMaxStopsPerInterval = 3 * 255 + 8;

double toLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double toSrgb(double l)
{
    return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
}

// Clamped to 0..1 and never below the previous one, then spread so that no
// two positions are equal and all stay within 0..1.
QList<double> positionsFor(const QList<float> &fractions)
{
    const double gap = GradientStopBuilder::hardEdgeGap();
    QList<double> positions;
    positions.reserve(fractions.size());
    for (const float fraction : fractions) {
        double p = std::clamp(static_cast<double>(fraction), 0.0, 1.0);
        if (!positions.isEmpty())
            p = std::max(p, positions.last() + gap);
        positions.append(p);
    }
    // A run of equal positions at the end moves down from 1.
    if (!positions.isEmpty())
        positions.last() = std::min(positions.last(), 1.0);
    for (qsizetype i = positions.size() - 2; i >= 0; --i)
        positions[i] = std::min(positions[i], positions[i + 1] - gap);
    return positions;
}

struct LinearColor {
    double channel[3];
    double alpha;
};

LinearColor toLinear(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return {{toLinear(rgb.redF()), toLinear(rgb.greenF()), toLinear(rgb.blueF())}, rgb.alphaF()};
}

QColor mix(const LinearColor &a, const LinearColor &b, double t)
{
    double c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = std::clamp(toSrgb(a.channel[k] + t * (b.channel[k] - a.channel[k])), 0.0, 1.0);
    const double alpha = std::clamp(a.alpha + t * (b.alpha - a.alpha), 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                            static_cast<float>(alpha));
}

// The parameter after t (0..1 along the interval) at which some channel has
// moved by one level in sRGB; 1 or more when none does before the end.
double nextStep(const LinearColor &a, const LinearColor &b, double t)
{
    double step = 1.0;
    for (int k = 0; k < 3; ++k) {
        const double la = a.channel[k];
        const double lb = b.channel[k];
        if (la == lb)
            continue;
        const double now = toSrgb(la + t * (lb - la));
        const double end = toSrgb(lb);
        const double target = lb > la ? std::min(now + kLevel, end) : std::max(now - kLevel, end);
        step = std::min(step, (toLinear(target) - la) / (lb - la));
    }
    return step;
}

// The stops strictly between (pa, a) and (pb, b) that interpolation in
// linear light needs.
void appendLinearSteps(QGradientStops &stops, double pa, const QColor &a, double pb, const QColor &b)
{
    if (pb - pa <= 2 * GradientStopBuilder::hardEdgeGap())
        return; // a hard edge
    const LinearColor la = toLinear(a);
    const LinearColor lb = toLinear(b);
    double t = 0.0;
    for (int i = 0; i < kMaxStopsPerInterval; ++i) {
        double next = nextStep(la, lb, t);
        if (!(next > t))
            next = t + 1.0 / kMaxStopsPerInterval; // rounding: keep moving
        if (next >= 1.0)
            return;
        t = next;
        stops.append({pa + t * (pb - pa), mix(la, lb, t)});
    }
}

} // namespace

std::optional<QGradientStops> GradientStopBuilder::build(const QList<QColor> &colors, const QList<float> &fractions,
                                                         bool sRGB)
{
    if (colors.size() != fractions.size() || colors.size() < 2)
        return std::nullopt;
    for (qsizetype i = 0; i < colors.size(); ++i) {
        if (!colors[i].isValid() || !std::isfinite(fractions[i]))
            return std::nullopt;
    }
    const QList<double> positions = positionsFor(fractions);
    QGradientStops stops;
    stops.reserve(colors.size());
    for (qsizetype i = 0; i < colors.size(); ++i) {
        if (i > 0 && !sRGB)
            appendLinearSteps(stops, positions[i - 1], colors[i - 1], positions[i], colors[i]);
        stops.append({positions[i], colors[i]});
    }
    return stops;
}
