#include "util/SweepContinuity.h"

double SweepContinuity::unwrap(double raw, double rayAngle, double previous)
{
    // The seam lies behind the ray. A ray pointing right of the vertical has
    // the seam opposite; one pointing left of it has the seam close by on one
    // side, so that a small step across it must not count as a turn.
    if (rayAngle > -90.0 && rayAngle < 90.0) {
        if (raw >= 0.0 && previous <= -90.0)
            return raw - 360.0;
        if (raw <= 0.0 && previous >= 90.0)
            return raw + 360.0;
    } else if (rayAngle <= -90.0) {
        if (raw > 0.0 && previous < -2.0)
            return raw - 360.0;
        if (raw < 0.0 && previous > 90.0)
            return raw + 360.0;
    } else {
        if (raw > 0.0 && previous < -90.0)
            return raw - 360.0;
        if (raw < 0.0 && previous > 2.0)
            return raw + 360.0;
    }
    return raw;
}
