// The pictures of the style editor's paint buttons and its toggles.
#include "StyleEditorTestSupport.h"

#include "gui/configurer/BorderToggle.h"
#include "gui/configurer/PaintSwatch.h"
#include "paint/LinearGradientPaintAgent.h"

#include <QToolButton>

namespace {

struct Pixel
{
    QPoint at;
    QColor color;
};

// ASSERT_EQ returns from this helper alone, so on a wrong size no pixel is read here while the
// calling test goes on. Colours are compared through rgba(), 8 bits a channel with alpha, so a
// transparent point must be exactly 0, 0, 0, 0.
void expectPixels(const QImage &image, const QList<Pixel> &pixels)
{
    ASSERT_EQ(image.size(), QSize(20, 20));
    EXPECT_TRUE(image.hasAlphaChannel());
    for (const Pixel &pixel : pixels) {
        SCOPED_TRACE(QStringLiteral("(%1, %2)").arg(pixel.at.x()).arg(pixel.at.y()).toStdString());
        EXPECT_EQ(image.pixelColor(pixel.at).rgba(), pixel.color.rgba());
    }
}

const QColor transparent(0, 0, 0, 0);

class PaintSwatchTest : public StyleEditorTest
{
};

} // namespace

TEST_F(PaintSwatchTest, TheBrushSwatchIsABrushOverAStroke)
{
    // Column 10 crosses the brush and the stroke below it; the transparent points at x 14 and 18
    // pin down how narrow the brush is.
    expectPixels(PaintSwatch::brushSwatch(colorPaint(Qt::red)),
                 {{{10, 5}, Qt::red}, {{10, 16}, Qt::red}, {{10, 13}, Qt::red}, {{0, 0}, transparent},
                  {{18, 5}, transparent}, {{14, 5}, transparent}});
    // Without a paint the swatch is the icon. Two null images would compare equal, which is why
    // the icon is also checked not to be null.
    EXPECT_EQ(PaintSwatch::brushSwatch(nullptr), PaintSwatch::noPaintIcon());
    EXPECT_FALSE(PaintSwatch::noPaintIcon().isNull());
}

TEST_F(PaintSwatchTest, TheFillSwatchIsAFilledSquareInAFrame)
{
    const QColor outline(Qt::black);
    // Read along row 10 from the left: frame at x 2, gap at 3, the square's outline at 5, blue
    // inside, outline again at 15.
    expectPixels(PaintSwatch::fillSwatch(colorPaint(Qt::blue)),
                 {{{10, 10}, Qt::blue}, {{2, 10}, outline}, {{5, 10}, outline}, {{15, 10}, outline},
                  {{0, 0}, transparent}, {{3, 10}, transparent}});
    EXPECT_EQ(PaintSwatch::fillSwatch(nullptr), PaintSwatch::fillIcon());
    EXPECT_FALSE(PaintSwatch::fillIcon().isNull());

    // A gradient draws through its own brush.
    const auto gradient = std::make_shared<LinearGradientPaintAgent>(
        5.0f, 0.0f, 15.0f, 0.0f, QList<QColor>{Qt::red, Qt::blue}, QList<float>{0.0f, 1.0f}, 0);
    const QImage swatch = PaintSwatch::fillSwatch(gradient);
    // The gradient runs from x 5 to 15, so x 6 lies near its red end and x 14 near its blue end.
    EXPECT_GT(swatch.pixelColor(6, 10).red(), swatch.pixelColor(6, 10).blue());
    EXPECT_GT(swatch.pixelColor(14, 10).blue(), swatch.pixelColor(14, 10).red());
}

// The buttons show the swatches of the current paints and, once an element
// is loaded, of its paints.
TEST_F(PaintSwatchTest, TheButtonsShowTheirPaints)
{
    // QImage equality also compares the format, and an icon's pixmap may come back in another one,
    // so both sides are brought to ARGB32.
    const auto buttonImage = [](QToolButton *button) {
        return button->icon().pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const auto swatch = [](const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32); };
    EXPECT_EQ(buttonImage(editor()->brushButton()), swatch(PaintSwatch::brushSwatch(XComponent::defaultStrokePaint())));
    EXPECT_EQ(buttonImage(editor()->fillButton()), swatch(PaintSwatch::fillIcon()));
    const auto shape = makeRectangle(40, 40, 80, 50, colorPaint(Qt::green));
    shape->setStrokePaint(colorPaint(Qt::magenta));
    loadOnPage(shape);
    EXPECT_EQ(buttonImage(editor()->brushButton()), swatch(PaintSwatch::brushSwatch(colorPaint(Qt::magenta))));
    EXPECT_EQ(buttonImage(editor()->fillButton()), swatch(PaintSwatch::fillSwatch(colorPaint(Qt::green))));
}

TEST_F(PaintSwatchTest, ASelectedToggleShowsTheBorder)
{
    BorderToggle *toggle = editor()->antiAliasingToggle();
    // The corner must differ before the click, or the match afterwards would prove nothing.
    EXPECT_NE(toggle->grab().toImage().pixelColor(0, 0).rgb(), BorderToggle::borderColor().rgb());
    click(toggle);
    ASSERT_TRUE(toggle->isChecked());
    const QImage selected = toggle->grab().toImage();
    EXPECT_EQ(selected.pixelColor(0, 0).rgb(), BorderToggle::borderColor().rgb());
    EXPECT_EQ(selected.pixelColor(24, 24).rgb(), BorderToggle::borderColor().rgb());
}
