#pragma once

#include "filter/FilterParam.h"

// A turbulence primitive: Perlin noise over the filter region, fixed to user
// space (moving the element shows another part of the noise). It has no
// input.
class TurbulenceParam : public FilterParam
{
public:
    TurbulenceParam(double baseFrequencyX, double baseFrequencyY, int numOctaves, int seed, bool stitchTiles,
                    bool fractalNoise);

    // A seed given as any number: truncated toward zero ("2.5" is 2, "-1.5"
    // is -1), saturated to the integer range, NaN as 0.
    static int seedFromNumber(double seed);

    static QString kindKey() { return QStringLiteral("filterByTurbulence"); }
    QString getKind() const override { return kindKey(); }
    // False: the noise stays where it is in user space.
    bool isTranslationInvariant() const override;

    double getBaseFrequencyX() const { return m_baseFrequencyX; }
    void setBaseFrequencyX(double frequency) { m_baseFrequencyX = frequency; }
    double getBaseFrequencyY() const { return m_baseFrequencyY; }
    void setBaseFrequencyY(double frequency) { m_baseFrequencyY = frequency; }
    int getNumOctaves() const { return m_numOctaves; }
    void setNumOctaves(int octaves) { m_numOctaves = octaves; }
    int getSeed() const { return m_seed; }
    void setSeed(int seed) { m_seed = seed; }
    bool getStitchTiles() const { return m_stitchTiles; }
    void setStitchTiles(bool stitch) { m_stitchTiles = stitch; }
    // True for fractal noise, false for turbulence.
    bool isFractalNoise() const { return m_fractalNoise; }
    void setFractalNoise(bool fractal) { m_fractalNoise = fractal; }

private:
    double m_baseFrequencyX;
    double m_baseFrequencyY;
    int m_numOctaves;
    int m_seed;
    bool m_stitchTiles;
    bool m_fractalNoise;
};
