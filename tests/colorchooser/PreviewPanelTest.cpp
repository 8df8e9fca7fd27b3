#include "gui/dialog/PreviewPanel.h"
#include "paint/ColorPaintAgent.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QImage previewOf(const QColor &color, float opacity, const PaintAgentPtr &paint)
{
    PreviewPanel panel;
    panel.resize(300, 80);
    panel.setPreview(color, opacity, paint);
    return panel.grab().toImage();
}

bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Inside the large rectangle, clear of the word under it.
const QPoint largeInside(150 + 100, 40 - 10);
const QPoint smallOutline(150 - 60, 40);

TEST(PreviewPanelTest, ThePaintShowsAtItsOpacityOverTheWhiteBand)
{
    const PaintAgentPtr red = std::make_shared<ColorPaintAgent>(QColor(Qt::red));
    const struct
    {
        float opacity;
        QColor inside;
    } cases[] = {{1.0f, QColor(255, 0, 0)}, {0.5f, QColor(255, 128, 128)}, {0.0f, QColor(255, 255, 255)}};
    for (const auto &c : cases) {
        const QImage image = previewOf(Qt::red, c.opacity, red);
        EXPECT_TRUE(near(image.pixelColor(largeInside), c.inside, 1))
            << c.opacity << ": " << image.pixelColor(largeInside).name().toStdString();
    }
    const QImage opaque = previewOf(Qt::red, 1.0f, red);
    EXPECT_EQ(opaque.pixelColor(smallOutline), QColor(255, 0, 0));
    // The small rectangle is an outline only: its middle shows the band.
    EXPECT_EQ(opaque.pixelColor(150 - 40, 40), QColor(Qt::white));
    // The large one has a black border.
    EXPECT_EQ(opaque.pixelColor(150 + 106, 40), QColor(Qt::black));
    // Outside the band, the panel's own background.
    EXPECT_NE(opaque.pixelColor(150 - 100, 40), QColor(Qt::white));
}

TEST(PreviewPanelTest, NoPaintIsARedStrokeAcrossTheBand)
{
    const QImage image = previewOf(Qt::black, 1.0f, nullptr);
    // The stroke from (-60, -15) to (106, 15) around the centre: look in the
    // column 40 pixels left of the centre, where it passes y = -11.4.
    int reddest = -1;
    for (int y = 40 - 20; y < 40 + 20; ++y) {
        const QColor pixel = image.pixelColor(150 - 40, y);
        if (pixel.red() > 200 && pixel.green() < 120 && pixel.blue() < 120)
            reddest = y;
    }
    EXPECT_GE(reddest, 40 - 13);
    EXPECT_LE(reddest, 40 - 10);
    // Nothing is filled: the large rectangle's place is white.
    EXPECT_EQ(image.pixelColor(largeInside), QColor(Qt::white));
}

} // namespace
