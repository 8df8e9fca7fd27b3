/*
 * Runs the displacement operation on small synthetic images and compares the outcome with a source
 * moved by a known distance. For each result pixel the map's colour is read unpremultiplied, and
 * the source is sampled at an offset of scale * (channel - 0.5) on each axis. A larger channel
 * value thus looks further right or down, which moves the picture left or up. The later tests
 * cover fractional offsets, the limits of the region, offsets beyond any pixel index,
 * cancellation, and the parameter object that carries the channels and scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NoiseLightingTestSupport.h"
#include "filter/DisplacementMapParam.h"
#include "filter/FilterContext.h"
#include "filter/ops/DisplacementMapOp.h"

using namespace noiselighting;

namespace {

const QRect region(0, 0, 100, 60);
const QRect rectangle(40, 20, 20, 20); // x 40..59, y 20..39

FilterImagePtr whiteRectangle(FilterContext &context, const QRect &image = region)
{
    return makeFilterImage(image, context, [](int x, int y) { return rectangle.contains(x, y) ? white() : FilterPixel{}; });
}

FilterImagePtr uniformMap(const FilterPixel &p, FilterContext &context)
{
    return makeFilterImage(region, context, [p](int, int) { return p; });
}

// The result equals the source moved by (dx, dy) pixels.
void expectMoved(const FilterImage &result, const FilterImage &source, int dx, int dy)
{
    // Mismatches are counted so that a wrong shift gives one failure instead of up to 6000. For x
    // = 0 and dx = 10 the comparison reads source column -10, so it relies on reads outside the
    // image giving the same transparent pixel as the operation does.
    int differing = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (!(result.pixel(x, y) == source.pixel(x - dx, y - dy)))
                ++differing;
    EXPECT_EQ(differing, 0) << "moved by " << dx << "," << dy;
}

} // namespace

TEST(DisplacementMapOp, ConstantMapsShiftTheInput)
{
    FilterContext context(region);
    const FilterImagePtr source = whiteRectangle(context);
    struct Case {
        FilterPixel map;
        int xChannel;
        int yChannel;
        double scaleX;
        double scaleY;
        int dx;
        int dy;
    };
    // dx and dy say how far the picture moves, which is scale * (0.5 - channel), the opposite of
    // the sampling offset. White at scale 20 gives 20 * (0.5 - 1) = -10, and a channel of 0 at
    // scale 6 gives 6 * 0.5 = 3.
    const Case cases[] = {
        // White: x 40..59 to 30..49, y up by 10.
        {white(), DisplacementMapParam::R, DisplacementMapParam::G, 20, 20, -10, -10},
        // Black and opaque: red 0 moves right, alpha 1 moves up.
        {{0, 0, 0, 1}, DisplacementMapParam::R, DisplacementMapParam::A, 20, 20, 10, -10},
        // Each axis by its own grid scale.
        {white(), DisplacementMapParam::B, DisplacementMapParam::B, 20, 8, -10, -4},
        // A translucent white map reads straight: the full shift, not half.
        {white(0.5f), DisplacementMapParam::R, DisplacementMapParam::G, 20, 20, -10, -10},
        // Its alpha is 0.5: no shift along that axis.
        {white(0.5f), DisplacementMapParam::A, DisplacementMapParam::G, 20, 20, 0, -10},
        // A transparent map reads 0 in every channel.
        {{}, DisplacementMapParam::G, DisplacementMapParam::A, 6, 12, 3, 6},
        // Scale 0 keeps the input.
        {white(), DisplacementMapParam::R, DisplacementMapParam::G, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "channels " << c.xChannel << "," << c.yChannel << " map alpha " << c.map.a);
        const FilterImagePtr map = uniformMap(c.map, context);
        const FilterImagePtr result =
            DisplacementMapOp::apply(*source, *map, c.xChannel, c.yChannel, c.scaleX, c.scaleY, region, context);
        // ASSERT rather than EXPECT, because the lines below dereference the pointer.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->rect(), region);
        expectMoved(*result, *source, c.dx, c.dy);
    }
}

TEST(DisplacementMapOp, ChannelCodesPickTheirChannel)
{
    // Straight red 1, green 0.75, blue 0.25 at alpha 0.5: at scale 8 the
    // codes shift by 4, 2, -2 and 0 pixels.
    const FilterPixel map{0.5f, 0.375f, 0.125f, 0.5f};
    // The second number is the movement of the picture, so its sign is opposite to the sampling
    // shifts listed above: red gives 8 * (0.5 - 1) = -4. The codes 7 and -1 name no channel and
    // must act like a channel value of 0.5, which moves nothing.
    const std::pair<int, int> cases[] = {{DisplacementMapParam::R, -4}, {DisplacementMapParam::G, -2},
                                         {DisplacementMapParam::B, 2},  {DisplacementMapParam::A, 0},
                                         {7, 0},                        {-1, 0}};
    FilterContext context(region);
    const FilterImagePtr source = whiteRectangle(context);
    const FilterImagePtr mapImage = uniformMap(map, context);
    for (const auto &[channel, dx] : cases) {
        SCOPED_TRACE(channel);
        // The y axis reads alpha, which is 0.5 in this map, so 8 * (0.5 - 0.5) = 0 and only the x
        // channel under test can move the picture.
        const FilterImagePtr result =
            DisplacementMapOp::apply(*source, *mapImage, channel, DisplacementMapParam::A, 8, 8, region, context);
        ASSERT_TRUE(result);
        expectMoved(*result, *source, dx, 0);
    }
}

TEST(DisplacementMapOp, FractionalShiftsBlendBilinearly)
{
    FilterContext context(region);
    const FilterImagePtr source = whiteRectangle(context);
    const FilterImagePtr map = uniformMap(white(), context);
    // Scale 5: shifts of 2.5 pixels; the edges become half covered.
    const FilterImagePtr result =
        DisplacementMapOp::apply(*source, *map, DisplacementMapParam::R, DisplacementMapParam::G, 5, 5, region,
                                 context);
    ASSERT_TRUE(result);
    // Column 37 samples at 37 + 2.5 = 39.5, halfway between transparent column 39 and white column
    // 40.
    EXPECT_FLOAT_EQ(result->pixel(37, 30).a, 0.5f); // samples 39.5
    EXPECT_FLOAT_EQ(result->pixel(38, 30).a, 1.0f);
    EXPECT_FLOAT_EQ(result->pixel(57, 30).a, 0.5f); // samples 59.5
    EXPECT_FLOAT_EQ(result->pixel(58, 30).a, 0.0f);
    EXPECT_FLOAT_EQ(result->pixel(37, 17).a, 0.25f); // a corner: half of a half
    // Red equals alpha because the blend works on premultiplied values; blending straight colours
    // would leave red out of step with the coverage.
    EXPECT_FLOAT_EQ(result->pixel(37, 17).r, 0.25f);

    // Grey 188 is linear 0.503: almost no move at scale 20.
    const FilterImagePtr grey = flood(region, QColor(188, 188, 188), context);
    const FilterImagePtr barely =
        DisplacementMapOp::apply(*source, *grey, DisplacementMapParam::R, DisplacementMapParam::G, 20, 20, region,
                                 context);
    ASSERT_TRUE(barely);
    // The far edges lose what the move is in pixels.
    const float moveX = 1.0f - barely->pixel(59, 30).a;
    // The offset is about 20 * (0.503 - 0.5) = 0.06 pixel, so the last white row and column blend
    // in about 6 percent of the transparent neighbour. Reading the grey without conversion to
    // linear, as 188 / 255 = 0.74, would shift by almost 5 pixels and fail the bound of 0.1.
    const float moveY = 1.0f - barely->pixel(50, 39).a;
    EXPECT_GT(moveX, 0.0f);
    EXPECT_LT(moveX, 0.1f);
    EXPECT_FLOAT_EQ(moveY, moveX);
    // All the pixels blended here are white, so the small shift must not change the value at all.
    EXPECT_EQ(barely->pixel(50, 30), white());
}

TEST(DisplacementMapOp, SamplesOnlyInsideTheRegion)
{
    // The input covers more than the region: what lies beyond it is not
    // pulled in.
    FilterContext context(region);
    // White reaches to x 149 and y 109, while the region ends at x 99 and y 59. With an offset of
    // +10, column 89 samples the region's last column 99 and stays white; column 90 samples 100,
    // which is white in the input but must still count as transparent.
    const FilterImagePtr wide = makeFilterImage(QRect(-50, -50, 200, 160), context, [](int, int) { return white(); });
    const FilterImagePtr map = uniformMap(white(), context);
    const FilterImagePtr result =
        DisplacementMapOp::apply(*wide, *map, DisplacementMapParam::R, DisplacementMapParam::G, 20, 20, region, context);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->pixel(89, 49), white());
    EXPECT_EQ(result->pixel(90, 49), FilterPixel{});
    EXPECT_EQ(result->pixel(89, 50), FilterPixel{});

    // A map smaller than the region reads transparent beyond it.
    const FilterImagePtr source = whiteRectangle(context);
    // The map covers only columns 0 to 49. To the right of it every channel reads 0, so the offset
    // flips from +10 to -10 between columns 49 and 50.
    const FilterImagePtr smallMap = makeFilterImage(QRect(0, 0, 50, 60), context, [](int, int) { return white(); });
    const FilterImagePtr half =
        DisplacementMapOp::apply(*source, *smallMap, DisplacementMapParam::R, DisplacementMapParam::G, 20, 20,
                                 region, context);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->pixel(49, 10), white());     // white map: from (59, 20)
    EXPECT_EQ(half->pixel(50, 30), white());     // no map: from (40, 20)
    EXPECT_EQ(half->pixel(49, 30), FilterPixel{}); // from (59, 40)
}

TEST(DisplacementMapOp, HugeScalesGiveTransparency)
{
    FilterContext context(region);
    const FilterImagePtr source = whiteRectangle(context);
    // Straight red and green are 1 despite the low alpha, so the offset is half the scale and
    // never cancels to 0.
    const FilterImagePtr map = uniformMap(white(0.25f), context);
    // The offsets become 5e299 in either direction, infinite, or not a number. None of them fits
    // an int, and converting such a double is undefined in C++, so they have to be sorted out
    // before a pixel index is formed.
    for (double scale : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(scale);
        const FilterImagePtr result =
            DisplacementMapOp::apply(*source, *map, DisplacementMapParam::R, DisplacementMapParam::G, scale, scale,
                                     region, context);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->pixel(50, 30), FilterPixel{});
        EXPECT_TRUE(allFinitePremultiplied(*result));
    }
}

TEST(DisplacementMapOp, StopsWhenCancelled)
{
    FilterContext context(region);
    const FilterImagePtr source = whiteRectangle(context);
    const FilterImagePtr map = uniformMap(white(), context);
    // Cancelled only after both images are built, since they use the same context and the test is
    // about apply() alone.
    context.cancel();
    EXPECT_FALSE(DisplacementMapOp::apply(*source, *map, DisplacementMapParam::R, DisplacementMapParam::G, 20, 20,
                                          region, context));
}

TEST(DisplacementMapParam, StartsWithAlphaAndRed)
{
    const DisplacementMapParam start;
    EXPECT_EQ(start.getXChannel(), DisplacementMapParam::A);
    EXPECT_EQ(start.getYChannel(), DisplacementMapParam::R);
    EXPECT_EQ(start.getScale(), 0.0);
    EXPECT_EQ(start.getKind(), "filterByDisplacementMap");
    EXPECT_TRUE(start.isTranslationInvariant());
}

TEST(DisplacementMapParam, KeepsItsMapWhenGivenNone)
{
    DisplacementMapParam start;
    EXPECT_EQ(start.getIn(), "SourceGraphic");
    EXPECT_EQ(start.getIn2(), "SourceGraphic");
    // A null name is ignored, so the map input set earlier stays in place.
    start.setIn2(QString());
    start.setIn2(QStringLiteral(""));
    EXPECT_EQ(start.getIn2(), "SourceGraphic");
    start.setIn2(QStringLiteral("noise"));
    EXPECT_EQ(start.getIn2(), "noise");

    // The constructor with values leaves in2 empty, whereas the default constructor starts it at
    // SourceGraphic, so swapping one for the other changes the map input.
    const DisplacementMapParam valued(DisplacementMapParam::R, DisplacementMapParam::G, 20.0);
    EXPECT_TRUE(valued.getIn2().isEmpty());
    EXPECT_EQ(valued.getScale(), 20.0);
}
