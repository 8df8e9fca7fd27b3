#include "filter/ops/TurbulenceOp.h"

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/TurbulenceParam.h"
#include "filter/ParallelRows.h"
#include "util/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr int latticeSize = 0x100;
constexpr int latticeMask = 0xff;
constexpr double perlinOffset = 0x1000;
constexpr int tableSize = latticeSize + latticeSize + 2;

// The Park-Miller generator of the reference code, in 64-bit integers as C's
// long there (with % and / truncating toward zero).
constexpr std::int64_t randM = 2147483647; // 2^31 - 1
constexpr std::int64_t randA = 16807;      // 7^5, a primitive root of m
constexpr std::int64_t randQ = 127773;     // m / a
constexpr std::int64_t randR = 2836;       // m % a

std::int64_t setupSeed(std::int64_t seed)
{
    if (seed <= 0)
        seed = -(seed % (randM - 1)) + 1;
    if (seed > randM - 1)
        seed = randM - 1;
    return seed;
}

std::int64_t nextRandom(std::int64_t seed)
{
    std::int64_t result = randA * (seed % randQ) - randR * (seed / randQ);
    if (result <= 0)
        result += randM;
    return result;
}

// The seed's lattice: the permutation and, for each of the four channels,
// a unit gradient per lattice point, laid out so that the four channels of
// one point sit together.
struct Lattice {
    int selector[tableSize];
    double gradient[tableSize][4][2];

    explicit Lattice(int seedValue)
    {
        std::int64_t seed = setupSeed(seedValue);
        int i = 0;
        for (int k = 0; k < 4; ++k) {
            for (i = 0; i < latticeSize; ++i) {
                selector[i] = i;
                for (int j = 0; j < 2; ++j) {
                    seed = nextRandom(seed);
                    gradient[i][k][j] = double((seed % (latticeSize + latticeSize)) - latticeSize) / latticeSize;
                }
                const double g0 = gradient[i][k][0];
                const double g1 = gradient[i][k][1];
                const double s = std::sqrt(g0 * g0 + g1 * g1);
                // Both components 0 would divide 0 by 0: that point keeps a
                // zero gradient.
                if (s > 0.0) {
                    gradient[i][k][0] = g0 / s;
                    gradient[i][k][1] = g1 / s;
                }
            }
        }
        while (--i) {
            const int k = selector[i];
            seed = nextRandom(seed);
            const int j = int(seed % latticeSize);
            selector[i] = selector[j];
            selector[j] = k;
        }
        for (i = 0; i < latticeSize + 2; ++i) {
            selector[latticeSize + i] = selector[i];
            for (int k = 0; k < 4; ++k)
                for (int j = 0; j < 2; ++j)
                    gradient[latticeSize + i][k][j] = gradient[i][k][j];
        }
    }
};

// The wrapping of one axis while stitching, per octave: lattice coordinates
// at or beyond wrap move back by width. Integers held in doubles: exact
// within 2^53, and defined beyond.
struct StitchAxis {
    double width = 0.0;
    double wrap = 0.0;
};

// The lattice index of an integer-valued coordinate: its value modulo the
// lattice size, as C's (int)b & 0xff gives it for b within the int range.
inline int latticeIndex(double b)
{
    if (b > -2147483648.0 && b < 2147483648.0)
        return MathUtil::toInt(b) & latticeMask;
    return MathUtil::toInt(std::fmod(b, double(latticeSize))) & latticeMask;
}

// One axis of one octave at one coordinate: the two lattice indices, the
// fractions to them and the smoothed weight.
struct AxisStep {
    int index0;
    int index1;
    double r0;
    double r1;
    double s;
};

inline AxisStep axisStep(double v, const StitchAxis *stitch)
{
    const double t = v + perlinOffset;
    const double whole = std::trunc(t);
    double b0 = whole;
    double b1 = whole + 1.0;
    AxisStep step;
    step.r0 = t - whole;
    step.r1 = step.r0 - 1.0;
    if (stitch) {
        if (b0 >= stitch->wrap)
            b0 -= stitch->width;
        if (b1 >= stitch->wrap)
            b1 -= stitch->width;
    }
    step.index0 = latticeIndex(b0);
    step.index1 = latticeIndex(b1);
    step.s = step.r0 * step.r0 * (3. - 2. * step.r0);
    return step;
}

// The frequency adjusted so that a whole number of lattice cells fits the
// tile, as the reference code does it (IEEE divisions, no shortcuts).
double stitchedFrequency(double frequency, double tileSize)
{
    if (frequency == 0.0)
        return frequency;
    const double lo = std::floor(tileSize * frequency) / tileSize;
    const double hi = std::ceil(tileSize * frequency) / tileSize;
    return frequency / lo < hi / frequency ? lo : hi;
}

bool isGridMapping(const QTransform &t)
{
    return t.type() <= QTransform::TxScale && t.m11() > 0.0 && t.m22() > 0.0 && std::isfinite(t.m11())
           && std::isfinite(t.m22()) && std::isfinite(t.dx()) && std::isfinite(t.dy());
}

inline float clamp01(double v)
{
    return v > 0.0 ? (v < 1.0 ? float(v) : 1.0f) : 0.0f;
}

} // namespace

FilterImagePtr TurbulenceOp::apply(const TurbulenceParam &param, const QRectF &tile, const QTransform &userToGrid,
                                   const QRect &region, FilterContext &context)
{
    if (!isGridMapping(userToGrid))
        return {};
    FilterImageBuilder builder(region, context);
    if (!builder.isValid())
        return {};

    const int octaves = std::clamp(param.getNumOctaves(), 0, maxOctaves);
    const bool fractal = param.isFractalNoise();
    double frequencyX = param.getBaseFrequencyX();
    double frequencyY = param.getBaseFrequencyY();
    const bool stitching = param.getStitchTiles();
    std::vector<StitchAxis> stitchX;
    std::vector<StitchAxis> stitchY;

    const int width = region.width();
    const int height = region.height();
    std::unique_ptr<Lattice> lattice;
    // Per column and octave: the x steps, with the first selector look-up
    // already made.
    std::vector<AxisStep> columns;
    try {
        lattice = std::make_unique<Lattice>(param.getSeed());
        if (stitching) {
            frequencyX = stitchedFrequency(frequencyX, tile.width());
            frequencyY = stitchedFrequency(frequencyY, tile.height());
            StitchAxis x{std::trunc(tile.width() * frequencyX + 0.5), 0.0};
            x.wrap = std::trunc(tile.x() * frequencyX + perlinOffset + x.width);
            StitchAxis y{std::trunc(tile.height() * frequencyY + 0.5), 0.0};
            y.wrap = std::trunc(tile.y() * frequencyY + perlinOffset + y.width);
            for (int o = 0; o < octaves; ++o) {
                stitchX.push_back(x);
                stitchY.push_back(y);
                x.width *= 2.0;
                x.wrap = 2.0 * x.wrap - perlinOffset;
                y.width *= 2.0;
                y.wrap = 2.0 * y.wrap - perlinOffset;
            }
        }
        columns.resize(std::size_t(width) * std::size_t(octaves));
    } catch (const std::bad_alloc &) {
        context.fail(FilterContext::Failure::OutOfMemory);
        return {};
    }

    const double scaleX = userToGrid.m11();
    const double scaleY = userToGrid.m22();
    const double shiftX = userToGrid.dx();
    const double shiftY = userToGrid.dy();
    const Lattice &table = *lattice;
    for (int i = 0; i < width; ++i) {
        double v = (double(region.x() + i) - shiftX) / scaleX * frequencyX;
        for (int o = 0; o < octaves; ++o, v *= 2.0) {
            AxisStep step = axisStep(v, stitching ? &stitchX[std::size_t(o)] : nullptr);
            step.index0 = table.selector[step.index0];
            step.index1 = table.selector[step.index1];
            columns[std::size_t(i) * std::size_t(octaves) + std::size_t(o)] = step;
        }
    }

    const bool done = parallelRows(height, context, [&](int first, int end) {
        AxisStep rows[maxOctaves];
        for (int j = first; j < end; ++j) {
            double v = (double(region.y() + j) - shiftY) / scaleY * frequencyY;
            for (int o = 0; o < octaves; ++o, v *= 2.0)
                rows[o] = axisStep(v, stitching ? &stitchY[std::size_t(o)] : nullptr);
            float *out = builder.row(j);
            const AxisStep *column = columns.data();
            for (int i = 0; i < width; ++i, out += 4, column += octaves) {
                double sum[4] = {0.0, 0.0, 0.0, 0.0};
                double ratio = 1.0;
                for (int o = 0; o < octaves; ++o, ratio *= 2.0) {
                    const AxisStep &x = column[o];
                    const AxisStep &y = rows[o];
                    const auto &q00 = table.gradient[table.selector[x.index0 + y.index0]];
                    const auto &q10 = table.gradient[table.selector[x.index1 + y.index0]];
                    const auto &q01 = table.gradient[table.selector[x.index0 + y.index1]];
                    const auto &q11 = table.gradient[table.selector[x.index1 + y.index1]];
                    for (int k = 0; k < 4; ++k) {
                        double u = x.r0 * q00[k][0] + y.r0 * q00[k][1];
                        double w = x.r1 * q10[k][0] + y.r0 * q10[k][1];
                        const double a = u + x.s * (w - u);
                        u = x.r0 * q01[k][0] + y.r1 * q01[k][1];
                        w = x.r1 * q11[k][0] + y.r1 * q11[k][1];
                        const double b = u + x.s * (w - u);
                        const double noise = a + y.s * (b - a);
                        sum[k] += (fractal ? noise : std::fabs(noise)) / ratio;
                    }
                }
                float value[4];
                for (int k = 0; k < 4; ++k)
                    value[k] = clamp01(fractal ? (sum[k] + 1.0) / 2.0 : sum[k]);
                out[0] = value[0] * value[3];
                out[1] = value[1] * value[3];
                out[2] = value[2] * value[3];
                out[3] = value[3];
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}
