#pragma once

#include <QColor>
#include <QGradientStops>
#include <QList>

#include <optional>

// Turns the colours and fractions of a gradient into the stops a QGradient
// paints them with.
//
// Fractions follow the SVG rules: each is clamped to 0..1 and raised to at
// least the one before it; equal fractions make a hard edge (Qt keeps only one
// stop per position, so the later one is moved up by hardEdgeGap(), or the
// earlier ones down where the run ends at 1).
//
// Qt interpolates in sRGB only. For interpolation in linear RGB every interval
// is expanded into stops computed in linear light, close enough together that
// no channel steps by more than one 8-bit level between two of them.
class GradientStopBuilder
{
public:
    GradientStopBuilder() = delete;

    // None when the lists differ in length, hold fewer than two entries, or
    // hold an invalid colour or a fraction that is not finite.
    static std::optional<QGradientStops> build(const QList<QColor> &colors, const QList<float> &fractions, bool sRGB);

    // The distance between the two stops of a hard edge.
    static constexpr double hardEdgeGap() { return 1e-6; }
};
