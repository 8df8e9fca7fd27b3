/*
 * Checks how GradientStopBuilder turns colours and offsets into Qt stops, first on the stop list
 * and then on rendered pixels. Offsets are clamped to 0..1, never decrease and are finally spread
 * so that no two are equal. For linear light the builder adds stops in between, and the last test
 * compares the result with a formula worked out here independently.
 */
#include "GradientRender.h"

#include "paint/GradientStopBuilder.h"
#include "paint/LinearGradientPaintAgent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Hues step by 60 degrees and repeat after six colours, so neighbours always differ and a swapped
// or merged stop shows up.
QList<QColor> distinctColors(qsizetype n)
{
    QList<QColor> colors;
    for (qsizetype i = 0; i < n; ++i)
        colors.append(QColor::fromHsv(static_cast<int>(i * 60 % 360), 255, 255));
    return colors;
}

// Reference value for one channel in 0..1: decode both ends to linear light, mix them, and encode
// the result as sRGB again.
double srgbOfLinearMix(double a, double b, double t)
{
    const auto toLinear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double l = toLinear(a) + t * (toLinear(b) - toLinear(a));
    return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
}

} // namespace

TEST(GradientStops, OffsetsFollowTheSvgRules)
{
    // Equal offsets are moved apart by this gap. For 0.6, 0.4, 1 the second is raised to 0.6 and
    // then set one gap later. At 1 there is no room above, so the earlier stop moves down instead:
    // 0, 2, 0.3 becomes 0, 1 - gap, 1.
    const double gap = GradientStopBuilder::hardEdgeGap();
    const struct {
        const char *name;
        QList<float> fractions;
        QList<double> positions;
    } cases[] = {
        {"increasing", {0.0f, 0.25f, 1.0f}, {0.0, 0.25, 1.0}},
        {"inside 0..1", {0.2f, 0.8f}, {0.2f, 0.8f}},
        {"clamped", {-0.5f, 1.5f}, {0.0, 1.0}},
        {"raised to the previous", {0.6f, 0.4f, 1.0f}, {0.6f, 0.6f + gap, 1.0}},
        {"equal offsets", {0.0f, 0.5f, 0.5f, 1.0f}, {0.0, 0.5, 0.5 + gap, 1.0}},
        {"run at 1", {0.0f, 1.0f, 1.0f}, {0.0, 1.0 - gap, 1.0}},
        {"all at 0", {0.0f, 0.0f}, {0.0, gap}},
        {"above 1 after a lower one", {0.0f, 2.0f, 0.3f}, {0.0, 1.0 - gap, 1.0}},
    };
    for (const auto &c : cases) {
        const auto stops = GradientStopBuilder::build(distinctColors(c.fractions.size()), c.fractions, true);
        ASSERT_TRUE(stops.has_value()) << c.name;
        ASSERT_EQ(stops->size(), c.positions.size()) << c.name;
        for (qsizetype i = 0; i < stops->size(); ++i) {
            // The tolerance is finer than float precision, which is why the table writes 0.2f and
            // not 0.2: the two differ by about 3e-9.
            EXPECT_NEAR(stops->at(i).first, c.positions[i], 1e-12) << c.name << " #" << i;
            EXPECT_EQ(stops->at(i).second, distinctColors(c.fractions.size())[i]) << c.name << " #" << i;
        }
        // What Qt gets it keeps: nothing merged, nothing dropped.
        QLinearGradient gradient(0, 0, 1, 0);
        gradient.setStops(*stops);
        EXPECT_EQ(gradient.stops().size(), c.positions.size()) << c.name;
    }
}

TEST(GradientStops, EqualOffsetsMakeAHardEdge)
{
    const QList<QColor> colors{Qt::red, Qt::red, Qt::blue, Qt::blue};
    const struct {
        QList<float> fractions;
        int edge; // the first blue pixel of 100
    } cases[] = {{{0.0f, 0.5f, 0.5f, 1.0f}, 50}, {{0.0f, 0.7f, 0.3f, 1.0f}, 70}};
    for (bool sRGB : {true, false}) {
        for (const auto &c : cases) {
            const auto paint =
                std::make_shared<LinearGradientPaintAgent>(0, 0, 100, 0, colors, c.fractions, 0, QTransform(), sRGB);
            const QImage image = gradienttest::render(paint, 100, 4);
            EXPECT_EQ(image.pixel(c.edge - 1, 2), qRgb(255, 0, 0)) << c.edge << " sRGB " << sRGB;
            EXPECT_EQ(image.pixel(c.edge, 2), qRgb(0, 0, 255)) << c.edge << " sRGB " << sRGB;
        }
    }
}

TEST(GradientStops, LinearLightStepsStayWithinOneLevel)
{
    // The third list has alpha and a stretch between two identical colours, where positions must
    // still increase although the colour does not change.
    const QList<QList<QColor>> cases{
        {QColor(0, 0, 0), QColor(255, 255, 255)},
        {QColor(255, 0, 0), QColor(0, 0, 255)},
        {QColor(10, 200, 30, 255), QColor(250, 20, 140, 64), QColor(250, 20, 140, 64), QColor(0, 0, 0)},
    };
    for (const auto &colors : cases) {
        QList<float> fractions;
        for (qsizetype i = 0; i < colors.size(); ++i)
            fractions.append(static_cast<float>(i) / static_cast<float>(colors.size() - 1));
        const auto stops = GradientStopBuilder::build(colors, fractions, false);
        ASSERT_TRUE(stops.has_value());
        // Qt mixes the stored channel values between stops, so a linear light ramp needs extra
        // stops to follow the curve.
        ASSERT_GT(stops->size(), colors.size());
        EXPECT_EQ(stops->first().second, colors.first());
        EXPECT_EQ(stops->last().second, colors.last());
        // At most 256 levels for each of three channels per colour; for two colours that is 1536
        // stops.
        EXPECT_LE(stops->size(), 3 * 256 * colors.size());
        for (qsizetype i = 1; i < stops->size(); ++i) {
            const QColor &a = stops->at(i - 1).second;
            const QColor &b = stops->at(i).second;
            ASSERT_GT(stops->at(i).first, stops->at(i - 1).first) << i;
            // One 8-bit level, plus a little for rounding in QColor.
            EXPECT_LE(std::abs(a.redF() - b.redF()), 1.0 / 255 + 1e-4) << i;
            EXPECT_LE(std::abs(a.greenF() - b.greenF()), 1.0 / 255 + 1e-4) << i;
            EXPECT_LE(std::abs(a.blueF() - b.blueF()), 1.0 / 255 + 1e-4) << i;
        }
    }
}

TEST(GradientStops, LinearLightAcrossTheWholeRamp)
{
    const QList<QColor> colors{QColor(255, 0, 0), QColor(0, 0, 255)};
    const auto paint = std::make_shared<LinearGradientPaintAgent>(0, 0, 256, 0, colors, gradienttest::zeroToOne(), 0,
                                                                  QTransform(), false);
    const QImage image = gradienttest::render(paint, 256, 2);
    for (int x = 0; x < 256; x += 5) {
        // The position of the pixel's middle. At x = 125 it is 0.49, where red should be about 189
        // and blue 186; mixing in sRGB would give 130 and 125.
        const double t = (x + 0.5) / 256.0;
        const QRgb pixel = image.pixel(x, 1);
        EXPECT_NEAR(qRed(pixel), 255 * srgbOfLinearMix(1, 0, t), 2.5) << x;
        EXPECT_NEAR(qBlue(pixel), 255 * srgbOfLinearMix(0, 1, t), 2.5) << x;
        EXPECT_EQ(qGreen(pixel), 0) << x;
    }
}
