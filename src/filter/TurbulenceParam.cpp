/*
 * Holds the noise settings as given, without range checks. The constructor takes an integer seed,
 * so a fractional one goes through seedFromNumber first.
 */
#include "filter/TurbulenceParam.h"

#include "util/MathUtil.h"

TurbulenceParam::TurbulenceParam(double baseFrequencyX, double baseFrequencyY, int numOctaves, int seed,
                                 bool stitchTiles, bool fractalNoise)
    : m_baseFrequencyX(baseFrequencyX), m_baseFrequencyY(baseFrequencyY), m_numOctaves(numOctaves), m_seed(seed),
      m_stitchTiles(stitchTiles), m_fractalNoise(fractalNoise)
{
}

int TurbulenceParam::seedFromNumber(double seed)
{
    return MathUtil::toInt(seed);
}

bool TurbulenceParam::isTranslationInvariant() const
{
    return false;
}
