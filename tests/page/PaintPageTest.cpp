/*
 * Paints 200 by 100 pages into an off-screen image and reads single pixels back to pin down what
 * paintPage draws and in which order. The image starts transparent, so an alpha of 0 means that
 * nothing was drawn there. Two small test doubles supply a background painter and a border paint.
 * The last test drives a QPainter itself, because it looks at the painter's state afterwards.
 */
#include "PageTestSupport.h"

#include "page/PageBackgroundPainter.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage clearedImage(int width = 200, int height = 100)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without this fill the alpha checks would read
    // garbage.
    image.fill(Qt::transparent);
    return image;
}

QImage paint(SlideModel &page, QImage image = clearedImage())
{
    QPainter painter(&image);
    page.paintPage(painter);
    // Ends the drawing before the image is returned; the painter's destructor would run only after
    // the return value is made.
    painter.end();
    return image;
}

bool allTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

SlideModelPtr smallPage()
{
    return std::make_shared<SlideModel>(QSize(200, 100));
}

// Paints a green square where it is told to and records the call.
class RecordingBackground : public PageBackgroundPainter
{
public:
    void paint(QPainter &graphics, int width, int height, int position) override
    {
        calls << QList<int>{width, height, position};
        // Covers pixels 0 to 19 each way, so the page colour can still be seen beyond the square.
        graphics.fillRect(QRect(0, 0, 20, 20), Qt::green);
    }
    QList<QList<int>> calls;
};

// A paint that hands out any brush, here a gradient.
class BrushPaintAgent : public PaintAgent
{
public:
    explicit BrushPaintAgent(const QBrush &brush) : m_brush(brush) {}
    PaintAgentPtr clone() const override { return std::make_shared<BrushPaintAgent>(m_brush); }
    QBrush getPaint() const override { return m_brush; }
    QString getKind() const override { return QStringLiteral("test"); }

private:
    QBrush m_brush;
};

} // namespace

TEST(PaintPage, NullColourLeavesThePageTransparent)
{
    const SlideModelPtr page = smallPage();
    page->setBackgroundColor(QColor());
    EXPECT_TRUE(allTransparent(paint(*page)));
}

TEST(PaintPage, PageColourFillsThePage)
{
    const SlideModelPtr page = smallPage();
    // The image is 20 larger than the page each way. The page's last pixel is therefore (199, 99),
    // while column 200 and row 100 are the first ones outside it.
    const QImage image = paint(*page, clearedImage(220, 120));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(199, 99), qRgb(255, 255, 255));
    // Nothing outside the page.
    EXPECT_EQ(qAlpha(image.pixel(200, 50)), 0);
    EXPECT_EQ(qAlpha(image.pixel(100, 100)), 0);
}

TEST(PaintPage, BorderOfWidthFourCoversExactlyFourColumns)
{
    const SlideModelPtr page = smallPage();
    page->setBorderPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    // The whole width has to land inside the page: columns 0 to 3 and 196 to 199. A stroke centred
    // on the page edge would leave only 2 of its 4 columns visible, so column 3 would fail.
    page->setBorderStyle(std::make_shared<GenericStroke>(BasicStrokeParam(4.0f)));
    const QImage image = paint(*page);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    for (int x : {0, 1, 2, 3, 196, 197, 198, 199})
        EXPECT_EQ(image.pixel(x, 50), red) << "column " << x;
    for (int x : {4, 100, 195})
        EXPECT_EQ(image.pixel(x, 50), white) << "column " << x;
    for (int y : {0, 3, 96, 99})
        EXPECT_EQ(image.pixel(100, y), red) << "row " << y;
    for (int y : {4, 95})
        EXPECT_EQ(image.pixel(100, y), white) << "row " << y;
}

TEST(PaintPage, BorderWithoutStyleIsOneUnitWide)
{
    const SlideModelPtr page = smallPage();
    page->setBorderPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    const QImage image = paint(*page);
    EXPECT_EQ(image.pixel(0, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(199, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 50), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(198, 50), qRgb(255, 255, 255));
}

// A stroke alone draws nothing; the edge pixel keeps the default white page colour.
TEST(PaintPage, NoBorderWithoutBorderPaint)
{
    const SlideModelPtr page = smallPage();
    page->setBorderStyle(std::make_shared<GenericStroke>(BasicStrokeParam(4.0f)));
    const QImage image = paint(*page);
    EXPECT_EQ(image.pixel(0, 50), qRgb(255, 255, 255));
}

TEST(PaintPage, GradientBorderUsesThePaintsBrush)
{
    const SlideModelPtr page = smallPage();
    // The gradient spans the page width, so column 1 is under 1% of the way from red to blue and
    // column 198 over 99%. The bounds 240 and 15 leave room for rounding in the gradient.
    QLinearGradient gradient(0, 0, 200, 0);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    page->setBorderPaint(std::make_shared<BrushPaintAgent>(QBrush(gradient)));
    page->setBorderStyle(std::make_shared<GenericStroke>(BasicStrokeParam(4.0f)));
    const QImage image = paint(*page);
    const QColor left = QColor::fromRgba(image.pixel(1, 50));
    const QColor right = QColor::fromRgba(image.pixel(198, 50));
    EXPECT_GT(left.red(), 240);
    EXPECT_LT(left.blue(), 15);
    EXPECT_GT(right.blue(), 240);
    EXPECT_LT(right.red(), 15);
}

TEST(PaintPage, OnlyVisibleElementsArePaintedInListOrder)
{
    const SlideModelPtr page = smallPage();
    // With no page colour, anything a hidden element painted would show up as a non-zero alpha.
    page->setBackgroundColor(QColor());
    const auto hidden = makeBox(10, 10, 50, 50, 0, Qt::red);
    hidden->setVisible(false);
    page->addElement(hidden);
    EXPECT_TRUE(allTransparent(paint(*page)));

    const auto below = makeBox(100, 20, 40, 40, 0, Qt::red);
    const auto above = makeBox(120, 20, 40, 40, 1, Qt::blue);
    // Added in reverse, so the layers and not the order of adding must decide. Red covers columns
    // 100 to 139 and blue 120 to 159: column 110 is red alone, and column 130 lies in the overlap,
    // where blue has to win.
    page->addElement(above);
    page->addElement(below);
    const QImage image = paint(*page);
    EXPECT_EQ(image.pixel(110, 40), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(130, 40), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(image.pixel(30, 30)), 0);
}

TEST(PaintPage, BackgroundIsPaintedOverTheColourAndUnderTheElements)
{
    const SlideModelPtr page = smallPage();
    const auto background = std::make_shared<RecordingBackground>();
    page->setBackground(background);
    page->setBackgroundPosition(11);
    page->addElement(makeBox(10, 10, 20, 20, 0, Qt::blue));
    const QImage image = paint(*page);
    // An assertion that stops the test, as at(0) below needs an entry. The square and the box
    // overlap from 10 to 19, so (15, 15) shows which was painted last.
    ASSERT_EQ(background->calls.size(), 1);
    EXPECT_EQ(background->calls.at(0), (QList<int>{200, 100, 11}));
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(15, 15), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 255, 255));
}

TEST(PaintPage, PainterPaintIsRestoredAndTheAntialiasingHintFollowsThePage)
{
    const SlideModelPtr page = smallPage();
    page->setBorderPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    page->setAntialiased(false);
    QImage image = clearedImage();
    QPainter painter(&image);
    painter.setPen(QPen(Qt::green, 3));
    painter.setBrush(Qt::yellow);
    // Set to the opposite of the page's setting. Pen and brush must come back as they were, but
    // this hint is expected to stay at the page's value after the call.
    painter.setRenderHint(QPainter::Antialiasing, true);
    page->paintPage(painter);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().widthF(), 3.0);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::yellow));
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
}
