/*
 * Checks TurbulenceOp pixel by pixel against a double precision port of the reference noise code.
 * Most tests describe a noise with the Noise struct, run the op through noiseImage, and hand
 * chosen pixels to expectMatchesReference, which maps each one back to user space and evaluates
 * the port there. Other tests pin literal colours, compare two images of the op with each other,
 * or check what happens with extreme seeds, octave counts and frequencies. The last test covers
 * the calls that must give no image, and the failure recorded in the FilterContext.
 */
#include <QTransform>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "NoiseLightingTestSupport.h"
#include "filter/FilterContext.h"
#include "filter/TurbulenceParam.h"
#include "filter/ops/TurbulenceOp.h"
#include "util/MathUtil.h"

using namespace noiselighting;

namespace {

// The published reference code of the turbulence primitive, kept close to
// its C text (long as 64 bits, C's truncating conversions as MathUtil's);
// only for points where those conversions are defined.
class ReferenceTurbulence
{
public:
    explicit ReferenceTurbulence(long long seed) { init(seed); }

    // Sums numOctaves of noise2 for one channel: signed values for fractalSum, absolute ones
    // otherwise. Zero or negative numOctaves skips the loop and returns 0. The result is the raw
    // sum; referenceAt turns it into a channel value.
    double turbulence(int channel, const double point[2], double baseFreqX, double baseFreqY, int numOctaves,
                      bool fractalSum, bool doStitching, double tileX, double tileY, double tileWidth,
                      double tileHeight) const
    {
        StitchInfo stitch;
        const StitchInfo *stitchInfo = nullptr;
        if (doStitching) {
            if (baseFreqX != 0.0) {
                // Stitching needs a whole number of lattice cells across the tile, so the
                // frequency moves to the neighbour nearest by ratio. For 0.047 on a width of 100,
                // lo is 0.04 and hi is 0.05; 0.047 / 0.04 = 1.175 is not below 0.05 / 0.047 =
                // 1.064, so hi is taken. With less than one cell per tile lo is 0, the first
                // quotient is infinite and hi wins as well.
                const double lo = std::floor(tileWidth * baseFreqX) / tileWidth;
                const double hi = std::ceil(tileWidth * baseFreqX) / tileWidth;
                baseFreqX = baseFreqX / lo < hi / baseFreqX ? lo : hi;
            }
            if (baseFreqY != 0.0) {
                const double lo = std::floor(tileHeight * baseFreqY) / tileHeight;
                const double hi = std::ceil(tileHeight * baseFreqY) / tileHeight;
                baseFreqY = baseFreqY / lo < hi / baseFreqY ? lo : hi;
            }
            stitchInfo = &stitch;
            // The width is the tile's size in cells and wrapX the first lattice column past the
            // tile, in the shifted coordinates of noise2. A tile at 0 of width 100 with frequency
            // 0.05 gives width 5 and wrapX 0 + 4096 + 5 = 4101. Both use the adjusted frequency,
            // so this must follow the step above.
            stitch.width = MathUtil::toInt(tileWidth * baseFreqX + 0.5f);
            stitch.wrapX = MathUtil::toInt(tileX * baseFreqX + perlinN + stitch.width);
            stitch.height = MathUtil::toInt(tileHeight * baseFreqY + 0.5f);
            stitch.wrapY = MathUtil::toInt(tileY * baseFreqY + perlinN + stitch.height);
        }
        double sum = 0.0;
        // Taken after the adjustment, so that the sampled point and the wrap limits share one
        // frequency.
        double vec[2] = {point[0] * baseFreqX, point[1] * baseFreqY};
        double ratio = 1;
        for (int octave = 0; octave < numOctaves; octave++) {
            if (fractalSum)
                sum += noise2(channel, vec, stitchInfo) / ratio;
            else
                sum += std::fabs(noise2(channel, vec, stitchInfo)) / ratio;
            // Each octave doubles the frequency and halves the weight: the third octave samples at
            // four times the base frequency and counts a quarter.
            vec[0] *= 2;
            vec[1] *= 2;
            ratio *= 2;
            if (stitchInfo) {
                // The tile holds twice as many cells in the next octave. The limit contains the
                // offset perlinN, which must not double with it, so one perlinN is taken off
                // again: 4101 becomes 8202 - 4096 = 4106, which is 4096 plus the new width of 10.
                stitch.width *= 2;
                stitch.wrapX = 2 * stitch.wrapX - perlinN;
                stitch.height *= 2;
                stitch.wrapY = 2 * stitch.wrapY - perlinN;
            }
        }
        return sum;
    }

private:
    static constexpr int bSize = 0x100;
    static constexpr int bm = 0xff;
    static constexpr int perlinN = 0x1000;
    // The constants belong together: randA * randQ + randR equals randM, which the split
    // multiplication in random() relies on.
    static constexpr long long randM = 2147483647;
    static constexpr long long randA = 16807;
    static constexpr long long randQ = 127773;
    static constexpr long long randR = 2836;

    struct StitchInfo {
        int width = 0;
        int height = 0;
        int wrapX = 0;
        int wrapY = 0;
    };

    // Brings a seed into 1 ... randM - 1, the range random() needs; a state of 0 would stay stuck.
    // Zero becomes 1, -20 becomes 21, and anything above randM - 1 is cut to it.
    static long long setupSeed(long long seed)
    {
        if (seed <= 0)
            seed = -(seed % (randM - 1)) + 1;
        if (seed > randM - 1)
            seed = randM - 1;
        return seed;
    }

    // One step of the generator seed * randA mod randM, computed without forming the full product.
    // Seed 1 gives 16807. Seed 127773 gives 16807 * 0 - 2836 * 1 = -2836, and adding randM brings
    // it back into range as 2147480811.
    static long long random(long long seed)
    {
        long long result = randA * (seed % randQ) - randR * (seed / randQ);
        if (result <= 0)
            result += randM;
        return result;
    }

    // Fills both tables from one running random state, so the order of the draws is part of the
    // result: first two per gradient, channel after channel, then the shuffle. Reordering the
    // loops would change every later value.
    void init(long long seed)
    {
        double s;
        int i, j, k;
        seed = setupSeed(seed);
        for (k = 0; k < 4; k++) {
            for (i = 0; i < bSize; i++) {
                latticeSelector[i] = i;
                // The remainder 0 ... 511 becomes -256 ... 255 and then a component from -1 up to
                // just below 1. The vector is scaled to length 1 below.
                for (j = 0; j < 2; j++)
                    gradient[k][i][j] = double(((seed = random(seed)) % (bSize + bSize)) - bSize) / bSize;
                s = std::sqrt(gradient[k][i][0] * gradient[k][i][0] + gradient[k][i][1] * gradient[k][i][1]);
                gradient[k][i][0] /= s;
                gradient[k][i][1] /= s;
            }
        }
        // The loops above leave i at bSize, so this runs from 255 down to 1 and swaps each entry
        // with a randomly drawn one. Here k only holds the value being swapped.
        while (--i) {
            k = latticeSelector[i];
            latticeSelector[i] = latticeSelector[j = int((seed = random(seed)) % bSize)];
            latticeSelector[j] = k;
        }
        // Repeats the tables behind themselves so that noise2 can index with a selector value plus
        // a masked coordinate, at most 255 + 255 = 510, without masking again. The last two rounds
        // read entries 256 and 257, which the first two rounds have already written.
        for (i = 0; i < bSize + 2; i++) {
            latticeSelector[bSize + i] = latticeSelector[i];
            for (k = 0; k < 4; k++)
                for (j = 0; j < 2; j++)
                    gradient[k][bSize + i][j] = gradient[k][i][j];
        }
    }

    // Easing weight that runs from 0 at t = 0 to 1 at t = 1 with zero slope at both ends, so the
    // noise has no creases along cell borders.
    static double sCurve(double t) { return t * t * (3. - 2. * t); }
    static double lerp(double t, double a, double b) { return a + t * (b - a); }

    // Noise at one point: the gradient at each of the four surrounding lattice corners is
    // multiplied with the offset from that corner, and the four products are blended by the eased
    // position in the cell. On a lattice point both offsets from the first corner and both weights
    // are 0, so the result is 0.
    double noise2(int channel, const double vec[2], const StitchInfo *stitchInfo) const
    {
        int bx0, bx1, by0, by1, b00, b10, b01, b11;
        double rx0, rx1, ry0, ry1, sx, sy, a, b, t, u, v;
        const double *q;
        int i, j;
        // The offset keeps coordinates above -4096 positive, where truncation equals rounding
        // down: -0.3 becomes 4095.7, so cell 4095 with fraction 0.7. As 4096 is a multiple of 256,
        // the mask below removes the offset again.
        t = vec[0] + perlinN;
        bx0 = MathUtil::toInt(t);
        bx1 = bx0 + 1;
        rx0 = t - MathUtil::toInt(t);
        rx1 = rx0 - 1.0f;
        t = vec[1] + perlinN;
        by0 = MathUtil::toInt(t);
        by1 = by0 + 1;
        ry0 = t - MathUtil::toInt(t);
        ry1 = ry0 - 1.0f;
        // Wraps each corner on its own and before masking, since the limits count in unmasked
        // cells. With width 5 and wrapX 4101, the point x = 4.95 lies between columns 4100 and
        // 4101; only the second one wraps, to 4096, the tile's first column.
        if (stitchInfo) {
            if (bx0 >= stitchInfo->wrapX)
                bx0 -= stitchInfo->width;
            if (bx1 >= stitchInfo->wrapX)
                bx1 -= stitchInfo->width;
            if (by0 >= stitchInfo->wrapY)
                by0 -= stitchInfo->height;
            if (by1 >= stitchInfo->wrapY)
                by1 -= stitchInfo->height;
        }
        bx0 &= bm;
        bx1 &= bm;
        by0 &= bm;
        by1 &= bm;
        // The column is looked up first and the row added to the result before a second lookup,
        // which gives every corner a scrambled gradient index. In the names the first digit is the
        // column, the second the row.
        i = latticeSelector[bx0];
        j = latticeSelector[bx1];
        b00 = latticeSelector[i + by0];
        b10 = latticeSelector[j + by0];
        b01 = latticeSelector[i + by1];
        b11 = latticeSelector[j + by1];
        sx = sCurve(rx0);
        sy = sCurve(ry0);
        q = gradient[channel][b00];
        u = rx0 * q[0] + ry0 * q[1];
        q = gradient[channel][b10];
        v = rx1 * q[0] + ry0 * q[1];
        a = lerp(sx, u, v);
        q = gradient[channel][b01];
        u = rx0 * q[0] + ry1 * q[1];
        q = gradient[channel][b11];
        v = rx1 * q[0] + ry1 * q[1];
        b = lerp(sx, u, v);
        return lerp(sy, a, b);
    }

    // Both tables are written by init() only. All channels share the selector and differ in their
    // gradients.
    int latticeSelector[bSize + bSize + 2];
    double gradient[4][bSize + bSize + 2][2];
};

// One noise as the tests describe it. It is filled by position, so the order of the members
// matters to every braced list below.
struct Noise {
    double frequencyX;
    double frequencyY;
    int octaves;
    int seed;
    bool stitch;
    bool fractal;

    TurbulenceParam param() const { return TurbulenceParam(frequencyX, frequencyY, octaves, seed, stitch, fractal); }
};

// The reference's straight RGBA at a user-space point over the tile, as
// the kernel's clamped values.
std::array<double, 4> referenceAt(const Noise &n, double x, double y, const QRectF &tile)
{
    const ReferenceTurbulence reference(n.seed);
    const double point[2] = {x, y};
    std::array<double, 4> v{};
    for (int k = 0; k < 4; ++k) {
        const double sum = reference.turbulence(k, point, n.frequencyX, n.frequencyY, n.octaves, n.fractal, n.stitch,
                                                tile.x(), tile.y(), tile.width(), tile.height());
        // Fractal sums are signed and are moved from -1 ... 1 to 0 ... 1, so a sum of 0 becomes
        // 0.5. Turbulence sums are never negative, and 0 stays 0.
        v[std::size_t(k)] = std::clamp(n.fractal ? (sum + 1.0) / 2.0 : sum, 0.0, 1.0);
    }
    return v;
}

// The tile is in user space and the region in grid pixels, with userToGrid linking the two. The
// result is null when the op refuses.
FilterImagePtr noiseImage(const Noise &n, const QRectF &tile, const QTransform &userToGrid, const QRect &region,
                          FilterContext &context)
{
    return TurbulenceOp::apply(n.param(), tile, userToGrid, region, context);
}

// The kernel's pixel against the reference at the same point: premultiplied
// values within float rounding.
void expectMatchesReference(const Noise &n, const FilterImage &image, const QRectF &tile,
                            const QTransform &userToGrid, int gridX, int gridY)
{
    // Maps the integer pixel position, without adding half a pixel, because the op samples there.
    const QPointF user = userToGrid.inverted().map(QPointF(gridX, gridY));
    const std::array<double, 4> v = referenceAt(n, user.x(), user.y(), tile);
    const FilterPixel p = image.pixel(gridX, gridY);
    SCOPED_TRACE(testing::Message() << "pixel " << gridX << "," << gridY);
    // Alpha is noise too, the fourth channel, so the reference's straight colours are multiplied
    // by it before comparing.
    EXPECT_NEAR(p.r, v[0] * v[3], 2e-6);
    EXPECT_NEAR(p.g, v[1] * v[3], 2e-6);
    EXPECT_NEAR(p.b, v[2] * v[3], 2e-6);
    EXPECT_NEAR(p.a, v[3], 2e-6);
}

} // namespace

TEST(TurbulenceOp, MatchesTheReferenceCode)
{
    // The mix covers unequal and negative frequencies, zero and negative seeds, and both kinds of
    // noise with and without stitching.
    const Noise cases[] = {
        {0.05, 0.05, 2, 0, false, true},     {0.05, 0.05, 3, 7, false, false}, {0.01, 0.03, 4, 20, false, true},
        {0.047, 0.047, 3, 0, true, false},   {0.031, 0.07, 5, -20, true, true}, {0.2, 0.1, 1, 12345, false, false},
        {-0.03, 0.02, 2, 3, false, true},
    };
    const QRect region(0, 0, 100, 100);
    const QRectF tile(0, 0, 100, 100);
    // The pixels at 98 and 99 lie in the last cells of the tile, where stitched corners wrap.
    const QPoint pixels[] = {{0, 0}, {10, 10}, {37, 61}, {80, 25}, {99, 50}, {99, 99}, {3, 98}};
    for (const Noise &n : cases) {
        SCOPED_TRACE(testing::Message() << "frequency " << n.frequencyX << " octaves " << n.octaves << " seed "
                                        << n.seed << (n.stitch ? " stitched" : "") << (n.fractal ? " fractal" : ""));
        FilterContext context(region);
        const FilterImagePtr image = noiseImage(n, tile, QTransform(), region, context);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->rect(), region);
        for (const QPoint &p : pixels)
            expectMatchesReference(n, *image, tile, QTransform(), p.x(), p.y());
    }
}

TEST(TurbulenceOp, KnownValuesOfTheReference)
{
    // These expectations are literals and do not pass through ReferenceTurbulence, so a mistake
    // shared by the op and the port would still show.
    struct Case {
        Noise noise;
        QPoint pixel;
        Rgba8 straight;
    };
    const Case cases[] = {
        {{0.05, 0.05, 2, 0, false, true}, {10, 10}, {195, 146, 194, 88}},
        {{0.05, 0.05, 2, 0, false, true}, {37, 61}, {172, 192, 197, 117}},
        {{0.05, 0.05, 2, 0, false, true}, {80, 25}, {177, 179, 212, 164}},
        {{0.05, 0.05, 3, 7, false, false}, {37, 61}, {119, 155, 124, 93}},
        // Stitched: 0.047 becomes 0.05 on a tile of 100.
        {{0.047, 0.047, 3, 0, true, false}, {10, 10}, {84, 174, 81, 80}},
        // The tile's last lattice column, where the wrapping takes over.
        {{0.047, 0.047, 3, 0, true, false}, {99, 50}, {128, 90, 123, 117}},
    };
    const QRect region(0, 0, 100, 100);
    for (const Case &c : cases) {
        FilterContext context(region);
        const FilterImagePtr image = noiseImage(c.noise, QRectF(region), QTransform(), region, context);
        ASSERT_TRUE(image);
        const Rgba8 got = straight8(image->pixel(c.pixel.x(), c.pixel.y()));
        SCOPED_TRACE(testing::Message() << "pixel " << c.pixel.x() << "," << c.pixel.y() << " got " << got[0] << ","
                                        << got[1] << "," << got[2] << "," << got[3]);
        // A straight colour has to be divided by alpha again, so one step of rounding is allowed;
        // alpha itself must be exact.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[std::size_t(k)], c.straight[std::size_t(k)], 1);
        EXPECT_EQ(got[3], c.straight[3]);
    }
}

TEST(TurbulenceOp, StitchingJoinsTheTileEdges)
{
    // One column beyond the tile: x = 100 continues the pattern as x = 0.
    const QRect region(0, 0, 101, 100);
    const QRectF tile(0, 0, 100, 100);
    for (bool stitch : {true, false}) {
        const Noise n{0.047, 0.047, 3, 0, stitch, false};
        FilterContext context(region);
        const FilterImagePtr image = noiseImage(n, tile, QTransform(), region, context);
        ASSERT_TRUE(image);
        const FilterPixel left = image->pixel(0, 37);
        const FilterPixel right = image->pixel(100, 37);
        // Stitched, x = 100 is exactly 5 cells at frequency 0.05, so its columns 4101 and 4102
        // wrap to 4096 and 4097, those of x = 0. Unstitched, it falls at 4.7 cells and sees other
        // gradients.
        if (stitch) {
            EXPECT_EQ(left, right);
        } else {
            EXPECT_NE(left.r, right.r);
            EXPECT_NE(left.a, right.a);
        }
        expectMatchesReference(n, *image, tile, QTransform(), 100, 37);
    }
}

TEST(TurbulenceOp, SeedsFollowTheReferenceSetUp)
{
    const QRect region(0, 0, 40, 40);
    auto imageFor = [&](int seed, FilterContext &context) {
        return noiseImage({0.05, 0.05, 2, seed, false, true}, QRectF(region), QTransform(), region, context);
    };
    FilterContext context(region);
    const FilterImagePtr seed0 = imageFor(0, context);
    const FilterImagePtr seed1 = imageFor(1, context);
    const FilterImagePtr seed20 = imageFor(20, context);
    const FilterImagePtr seedMinus20 = imageFor(-20, context);
    ASSERT_TRUE(seed0 && seed1 && seed20 && seedMinus20);
    const QPoint p(17, 23);
    // Seeds 0 and 1 both start the generator at 1 and must give the same noise, while -20 starts
    // it at 21 and so differs from 20.
    EXPECT_EQ(seed0->pixel(p.x(), p.y()), seed1->pixel(p.x(), p.y()));
    EXPECT_NE(seed20->pixel(p.x(), p.y()), seed0->pixel(p.x(), p.y()));
    EXPECT_NE(seedMinus20->pixel(p.x(), p.y()), seed0->pixel(p.x(), p.y()));
    EXPECT_NE(seedMinus20->pixel(p.x(), p.y()), seed20->pixel(p.x(), p.y()));

    // The extreme seeds, where a negative remainder or an overflow would
    // show.
    for (int seed : {INT_MAX, INT_MIN, INT_MIN + 1, -2147483646, 2147483646}) {
        SCOPED_TRACE(seed);
        // In the port INT_MAX is cut to 2147483646, INT_MIN has remainder -2 and starts at 3,
        // INT_MIN + 1 starts at 2, and -2147483646 has remainder 0 and starts at 1.
        const Noise n{0.05, 0.05, 2, seed, false, false};
        const FilterImagePtr image = noiseImage(n, QRectF(region), QTransform(), region, context);
        ASSERT_TRUE(image);
        expectMatchesReference(n, *image, QRectF(region), QTransform(), 17, 23);
        expectMatchesReference(n, *image, QRectF(region), QTransform(), 39, 0);
    }
}

TEST(TurbulenceOp, SeedNumbersTruncateTowardZero)
{
    // Fractions are dropped, so -1.5 gives -1 and not -2. Numbers beyond the range of int stop at
    // its ends, and NaN gives 0.
    const std::pair<double, int> cases[] = {
        {1.5, 1}, {2.5, 2}, {2.9999, 2}, {-1.5, -1}, {-0.5, 0}, {20.0, 20}, {1e12, INT_MAX}, {-1e12, INT_MIN},
        {std::nan(""), 0},
    };
    for (const auto &[number, seed] : cases)
        EXPECT_EQ(TurbulenceParam::seedFromNumber(number), seed) << number;
}

TEST(TurbulenceOp, NoiseIsFixedToUserSpace)
{
    // A grid at twice the user scale, shifted: every pixel shows the noise
    // at the user point of its top-left corner.
    const Noise n{0.05, 0.03, 3, 5, false, true};
    // A grid position is twice the user position plus (7, -4), so the tile of 30 x 25 covers
    // exactly the region of 60 x 50. Pixel (40, 20) shows the user point (16.5, 12).
    const QTransform userToGrid = QTransform::fromTranslate(7, -4).scale(2.0, 2.0);
    const QRect region(7, -4, 60, 50);
    const QRectF tile(0, 0, 30, 25);
    FilterContext context(region, 2.0, 2.0);
    const FilterImagePtr image = noiseImage(n, tile, userToGrid, region, context);
    ASSERT_TRUE(image);
    for (const QPoint &p : {QPoint(7, -4), QPoint(8, -3), QPoint(40, 20), QPoint(66, 45)})
        expectMatchesReference(n, *image, tile, userToGrid, p.x(), p.y());

    // Moving the region (an element moved by 3) shows the same noise at the
    // same grid pixels.
    const QRect moved = region.translated(3, 0);
    // Three grid pixels are 1.5 user units at this scale. The comparison uses the same grid pixel,
    // not the same place within the region, so the noise must not travel with the region.
    const FilterImagePtr shifted = noiseImage(n, tile.translated(1.5, 0), userToGrid, moved, context);
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->pixel(30, 10), image->pixel(30, 10));
    EXPECT_FALSE(n.param().isTranslationInvariant());
}

TEST(TurbulenceOp, OctaveCountsOutsideTheRange)
{
    const QRect region(0, 0, 32, 32);
    FilterContext context(region);
    for (int octaves : {0, -1, INT_MIN}) {
        SCOPED_TRACE(octaves);
        const FilterImagePtr turbulence =
            noiseImage({0.05, 0.05, octaves, 0, false, false}, QRectF(region), QTransform(), region, context);
        const FilterImagePtr fractal =
            noiseImage({0.05, 0.05, octaves, 0, false, true}, QRectF(region), QTransform(), region, context);
        ASSERT_TRUE(turbulence && fractal);
        // Without octaves the sum is 0. That is transparent black for turbulence, while fractal
        // noise gives 0.5 in each channel, or 0.25 for the colours once multiplied by alpha 0.5.
        EXPECT_EQ(turbulence->pixel(5, 9), FilterPixel{});
        EXPECT_EQ(fractal->pixel(5, 9), (FilterPixel{0.25f, 0.25f, 0.25f, 0.5f}));
    }
    // Beyond the cap the result is that of the cap.
    const FilterImagePtr capped = noiseImage({0.05, 0.05, TurbulenceOp::maxOctaves, 3, false, false},
                                             QRectF(region), QTransform(), region, context);
    const FilterImagePtr many =
        noiseImage({0.05, 0.05, 100000, 3, false, false}, QRectF(region), QTransform(), region, context);
    ASSERT_TRUE(capped && many);
    for (int y = 0; y < 32; y += 7)
        for (int x = 0; x < 32; x += 5)
            EXPECT_EQ(capped->pixel(x, y), many->pixel(x, y));
    EXPECT_TRUE(allFinitePremultiplied(*many));
}

TEST(TurbulenceOp, HugeFrequenciesStayOnTheLattice)
{
    // 1e30 times any pixel coordinate is a whole number: every point is a
    // lattice point, where the noise is 0 in every octave.
    const QRect region(-5, -5, 40, 30);
    for (bool stitch : {false, true}) {
        for (bool fractal : {false, true}) {
            SCOPED_TRACE(testing::Message() << stitch << fractal);
            FilterContext context(region);
            const FilterImagePtr image =
                noiseImage({1e30, 1e30, 24, 2147483647, stitch, fractal}, QRectF(region), QTransform(), region,
                           context);
            ASSERT_TRUE(image);
            // The sum is 0 here as well, so the values are those of a noise without octaves.
            const FilterPixel expected = fractal ? FilterPixel{0.25f, 0.25f, 0.25f, 0.5f} : FilterPixel{};
            for (int y = -5; y < 25; y += 3)
                for (int x = -5; x < 35; x += 4)
                    EXPECT_EQ(image->pixel(x, y), expected);
        }
    }
    // Frequencies whose products overflow to infinity give no NaN.
    for (double frequency : {1e308, -1e308, std::numeric_limits<double>::infinity()}) {
        // The region includes x = 0, where zero times an infinite frequency is NaN in plain
        // arithmetic, besides the columns where the product overflows.
        FilterContext context(region);
        const FilterImagePtr image =
            noiseImage({frequency, 0.3, 3, -2147483647 - 1, true, true}, QRectF(region), QTransform(), region,
                       context);
        ASSERT_TRUE(image);
        EXPECT_TRUE(allFinitePremultiplied(*image));
    }
}

TEST(TurbulenceOp, RefusesWhatItCannotEvaluate)
{
    const QRect region(0, 0, 64, 64);
    const Noise n{0.05, 0.05, 2, 0, false, true};
    {
        // A context keeps the failure it was given, so each group of checks starts with a fresh
        // one.
        FilterContext context(region);
        context.cancel();
        EXPECT_FALSE(noiseImage(n, QRectF(region), QTransform(), region, context));
        EXPECT_EQ(context.failure(), FilterContext::Failure::Cancelled);
    }
    {
        FilterContext context(region);
        // Rotated and mirrored grids are refused, even though the port could evaluate any point.
        EXPECT_FALSE(noiseImage(n, QRectF(region), QTransform().rotate(30), region, context));
        EXPECT_FALSE(noiseImage(n, QRectF(region), QTransform::fromScale(-1, 1), region, context));
    }
    {
        FilterContext context(region);
        // The size limit applies to the region asked for, here 400 million pixels, and is reported
        // as its own kind of failure.
        EXPECT_FALSE(noiseImage(n, QRectF(region), QTransform(), QRect(0, 0, 20000, 20000), context));
        EXPECT_EQ(context.failure(), FilterContext::Failure::SizeLimit);
    }
}
