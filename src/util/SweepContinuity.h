#pragma once

// Keeps the sweep of an angle drawn about a fixed point continuous while the
// pointer goes round it. The raw sweep (pointer angle minus the angle of the
// fixed ray, in degrees) jumps by a full turn where the pointer crosses the
// ±180° seam; the sweep of the previous step tells which way the pointer was
// going, so that the sweep grows past ±180° instead of flipping sides.
//
// The rule holds for angles counted either way round, as long as the ray's
// angle and the pointer's are counted the same way.
class SweepContinuity
{
public:
    SweepContinuity() = delete;

    // The sweep for the raw difference `raw` against the ray at `rayAngle`
    // (both in degrees, the ray's angle in [-180, 180]) and the previous
    // step's sweep `previous`.
    static double unwrap(double raw, double rayAngle, double previous);
};
