/*
 * Paints the canvas into images and checks single pixels of the page ground, border, shadow, grid,
 * guides, objects and labels. Probes are in device pixels, which equal page units until a test
 * sets a zoom or an offset; the fixture's page measures 400 by 300. Most tests change one setting,
 * grab the whole panel and probe both sides of an edge. Partial repaints go through a helper that
 * renders one rectangle onto a coloured ground, where untouched pixels keep that colour.
 */
#include "CanvasTestSupport.h"

#include "page/GuideLineSet.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"

#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

const QColor white(255, 255, 255);

// Taken from the palette because the shade depends on the platform's style, not on the canvas.
QColor panelBackground(const CanvasPanel &canvas)
{
    return canvas.palette().color(QPalette::Window);
}

// The canvas painted into an image of its size filled with `ground`, for a
// repaint of `region` only.
QImage renderRegion(CanvasPanel &canvas, const QRect &region, const QColor &ground)
{
    QImage image(canvas.size(), QImage::Format_RGB32);
    // Whatever the repaint leaves alone keeps this colour, so a caller can tell unpainted pixels
    // from painted ones.
    image.fill(ground);
    // The region's corner lands on the target offset.
    canvas.render(&image, region.topLeft(), QRegion(region));
    return image;
}

} // namespace

TEST(CanvasPainting, ThePageItsBorderAndShadowStandOnThePanelsBackground)
{
    CanvasFixture f;
    const QImage image = f.grab();
    const QColor border = CanvasPanel::pageBorderColor();
    EXPECT_EQ(pixelAt(image, 1, 1), white);
    EXPECT_EQ(pixelAt(image, 399, 299), white);
    // The border's far sides lie at 400 and 300, one past the last page pixels 399 and 299, while
    // the near sides cover column 0 and row 0.
    for (const QPoint &p : {QPoint(0, 150), QPoint(400, 150), QPoint(200, 0), QPoint(200, 300)})
        EXPECT_EQ(pixelAt(image, p.x(), p.y()), border) << p.x() << ", " << p.y();
    // The shadow is two pixels wide, in columns 401 and 402 and rows 301 and 302.
    for (const QPoint &p : {QPoint(401, 150), QPoint(402, 150), QPoint(200, 301), QPoint(200, 302), QPoint(402, 302)})
        EXPECT_EQ(pixelAt(image, p.x(), p.y()), border) << "shadow " << p.x() << ", " << p.y();
    // The shadow starts 3 pixels in.
    for (const QPoint &p : {QPoint(403, 150), QPoint(401, 2), QPoint(2, 301), QPoint(450, 350)})
        EXPECT_EQ(pixelAt(image, p.x(), p.y()), panelBackground(*f.canvas)) << p.x() << ", " << p.y();
}

TEST(CanvasPainting, ABorderPaintReplacesBorderAndShadow)
{
    CanvasFixture f;
    f.page->setBorderPaint(std::make_shared<ColorPaintAgent>(QColor(255, 0, 0)));
    f.page->setBorderStyle(std::make_shared<GenericStroke>(
        BasicStrokeParam(4.0f, GenericStroke::CAP_SQUARE, GenericStroke::JOIN_MITER, 10.0f)));
    const QImage image = f.grab();
    // The stroke of width 4 lies wholly inside the page, in columns 0 to 3 and 396 to 399. Column
    // 401, shadow in the default look, shows the panel again.
    for (int x : {0, 3, 396, 399})
        EXPECT_EQ(pixelAt(image, x, 150), QColor(255, 0, 0)) << x;
    EXPECT_EQ(pixelAt(image, 4, 150), white);
    EXPECT_EQ(pixelAt(image, 395, 150), white);
    EXPECT_EQ(pixelAt(image, 401, 150), panelBackground(*f.canvas));
    EXPECT_EQ(pixelAt(image, 200, 301), panelBackground(*f.canvas));
}

TEST(CanvasPainting, ATransparentPageShowsACheckerboardOnScreenOnly)
{
    CanvasFixture f;
    f.page->setBackgroundColor(QColor(255, 255, 255, 0));
    const QImage image = f.grab();
    // The columns come from 400 x 5 / 300 + 1 = 7, the last one cut off by the page edge. A cell
    // is white when column plus row is even: 6 + 4 is white, 5 + 4 is grid colour.
    const QColor grid = CanvasPanel::gridColor();
    // 300 is the shorter side: cells of 60, 5 rows and 7 columns.
    EXPECT_EQ(pixelAt(image, 30, 30), white);
    EXPECT_EQ(pixelAt(image, 90, 30), grid);
    EXPECT_EQ(pixelAt(image, 30, 90), grid);
    EXPECT_EQ(pixelAt(image, 90, 90), white);
    EXPECT_EQ(pixelAt(image, 390, 270), white);  // column 6, row 4
    EXPECT_EQ(pixelAt(image, 330, 270), grid);
    // The border and shadow are still drawn around a transparent page.
    EXPECT_EQ(pixelAt(image, 401, 150), CanvasPanel::pageBorderColor());

    // Off screen the page is filled with its own (transparent) colour.
    QImage offScreen(400, 300, QImage::Format_ARGB32);
    offScreen.fill(Qt::transparent);
    {
        QPainter painter(&offScreen);
        // Calling paintPage directly bypasses the panel's own painting, which is where the
        // checkerboard comes from. Both probes, one per cell colour, must stay fully transparent.
        f.canvas->paintPage(painter);
    }
    EXPECT_EQ(pixelAt(offScreen, 30, 30).alpha(), 0);
    EXPECT_EQ(pixelAt(offScreen, 90, 30).alpha(), 0);
}

TEST(CanvasPainting, ATallPageGetsItsExtraCellsDownwards)
{
    // The fixture's page is wider than tall, so this test needs a page of its own, where the width
    // of 100 is the shorter side.
    auto page = std::make_shared<SlideModel>(QSize(100, 250));
    page->setBackgroundColor(QColor(0, 0, 0, 0));
    page->setAntialiased(false);
    CanvasPanel canvas(page);
    canvas.resize(200, 300);
    const QImage image = grabCanvas(canvas);
    // Cells of 20: 5 columns, 250 x 5 / 100 + 1 = 13 rows, the last one clipped.
    EXPECT_EQ(pixelAt(image, 10, 10), white);
    // Thirteen rows of 20 would reach 260 on a page of 250, so y 245 falls into the clipped row
    // 12. With column 0 the sum is even and white, with column 1 it is odd.
    EXPECT_EQ(pixelAt(image, 30, 10), CanvasPanel::gridColor());
    EXPECT_EQ(pixelAt(image, 10, 245), white);  // row 12
    EXPECT_EQ(pixelAt(image, 30, 245), CanvasPanel::gridColor());
}

TEST(CanvasPainting, PartlyTransparentPagesLieOverWhiteOpaqueOnesOverThePanel)
{
    struct Case {
        int alpha;
        bool overWhite;
    };
    // 219 and 220 are the two sides of the limit: up to 219 the page is laid over white, from 220
    // on over the panel's background. Alpha 1 still counts as partly transparent and gets no
    // checkerboard.
    for (const Case c : {Case{219, true}, Case{1, true}, Case{220, false}, Case{128, true}}) {
        CanvasFixture f;
        f.page->setBackgroundColor(QColor(255, 0, 0, c.alpha));
        const QImage image = f.grab();
        const QColor ground = c.overWhite ? white : panelBackground(*f.canvas);
        // Ordinary blending of one channel. For alpha 219 over white, green is (0 x 219 + 255 x
        // 36) / 255 = 36, the figure written out at the end of the test. The tolerance of 2 allows
        // for rounding in the painter.
        const auto blend = [&c](int under, int over) { return (over * c.alpha + under * (255 - c.alpha)) / 255; };
        const QColor expected(blend(ground.red(), 255), blend(ground.green(), 0), blend(ground.blue(), 0));
        EXPECT_TRUE(near(pixelAt(image, 200, 150), expected, 2))
            << "alpha " << c.alpha << ": " << pixelAt(image, 200, 150).name().toStdString() << " for "
            << expected.name().toStdString();
    }
    CanvasFixture f;
    f.page->setBackgroundColor(QColor(255, 0, 0, 219));
    EXPECT_TRUE(near(pixelAt(f.grab(), 200, 150), QColor(255, 36, 36), 2));
}

TEST(CanvasPainting, GridLinesOnMultiplesOf72AreTwiceAsWide)
{
    CanvasFixture f(QSize(900, 700));
    // At zoom 2 the line widths of 0.5 and 1.0 units become one and two whole pixels, so the two
    // kinds can be told apart by counting columns.
    f.canvas->setZoom(2.0f);
    f.canvas->setGridVisible(true);
    const QImage image = f.grab();
    const QColor grid = CanvasPanel::gridColor();
    const int y = 13;  // between the lines at 0 and 12
    // x 72: 1.0 wide, two device columns.
    EXPECT_EQ(pixelAt(image, 143, y), grid);
    EXPECT_EQ(pixelAt(image, 144, y), grid);
    EXPECT_EQ(pixelAt(image, 142, y), white);
    EXPECT_EQ(pixelAt(image, 145, y), white);
    // x 12 and 60: 0.5 wide, one device column.
    for (int x : {24, 120}) {
        EXPECT_EQ(pixelAt(image, x, y), grid) << x;
        EXPECT_EQ(pixelAt(image, x - 1, y), white) << x;
        EXPECT_EQ(pixelAt(image, x + 1, y), white) << x;
    }
    // Horizontal lines the same way: y 144 is thick.
    EXPECT_EQ(pixelAt(image, 13, 287), grid);
    EXPECT_EQ(pixelAt(image, 13, 288), grid);
    EXPECT_EQ(pixelAt(image, 13, 289), white);
    // Every sixth line of grid size 12 is thick: 72 ... 360 (the one at 0
    // lies under the border).
    int thick = 0;
    // A pair of neighbouring grid pixels occurs once per thick line and never on a thin one. Page
    // x 72, 144, 216, 288 and 360 give the five.
    for (int x = 0; x < 800; ++x) {
        if (pixelAt(image, x, y) == grid && pixelAt(image, x + 1, y) == grid)
            ++thick;
    }
    EXPECT_EQ(thick, 5);
}

TEST(CanvasPainting, AGridSizeBelowOneDrawsNoGrid)
{
    CanvasFixture f;
    f.canvas->setGridVisible(true);
    f.canvas->setGridSize(0);
    // With a grid size of 12 this pixel would lie on the vertical line at x 12, and row 13 is
    // clear of the horizontal one.
    EXPECT_EQ(pixelAt(f.grab(), 12, 13), white);
}

TEST(CanvasPainting, GuidesAreDrawnInTheirColoursInFrontOrBehind)
{
    CanvasFixture f;
    // Toggling at a position without a guide creates one there.
    f.page->getXGuides()->toggleGuideAt(100);
    f.page->getYGuides()->toggleGuideAt(50);
    const QImage image = f.grab();
    EXPECT_EQ(pixelAt(image, 100, 150), CanvasPanel::verticalGuideColor());
    EXPECT_EQ(pixelAt(image, 101, 150), white);
    EXPECT_EQ(pixelAt(image, 200, 50), CanvasPanel::horizontalGuideColor());
    EXPECT_EQ(pixelAt(image, 200, 51), white);

    // The box covers x 80 to 120 and y 120 to 160, so the pixel at 100, 150 belongs to both box
    // and guide and shows which is painted last.
    const auto box = makeBox(80, 120, 40, 40, 0, QColor(0, 200, 0));
    f.canvas->addObject(box);
    EXPECT_EQ(pixelAt(f.grab(), 100, 150), CanvasPanel::verticalGuideColor());
    f.canvas->setGuidesBehind(true);
    EXPECT_EQ(pixelAt(f.grab(), 100, 150), QColor(0, 200, 0));
    f.canvas->setGuidesVisible(false);
    // The probe lies on the horizontal guide and away from the box, so white means that the guide
    // itself is gone.
    EXPECT_EQ(pixelAt(f.grab(), 200, 50), white);
}

TEST(CanvasPainting, ObjectsOfHiddenLayersAreNotPainted)
{
    CanvasFixture f;
    const auto shown = makeBox(10, 10, 50, 50, 0, QColor(255, 0, 0));
    const auto hidden = makeBox(100, 10, 50, 50, 2, QColor(0, 255, 0));
    const auto invisible = makeBox(200, 10, 50, 50, 0, QColor(0, 0, 255));
    invisible->setVisible(false);
    // Keeping the layers matters here: otherwise all three boxes would go to the active layer and
    // hiding layer 2 would affect none of them.
    for (const auto &box : {shown, hidden, invisible})
        f.canvas->addObject(box, true);
    f.canvas->setLayerVisible(f.canvas->getLayer(2), false);
    const QImage image = f.grab();
    EXPECT_EQ(pixelAt(image, 30, 30), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(image, 120, 30), white);
    EXPECT_EQ(pixelAt(image, 220, 30), white);
    // The solo layer is painted although it was switched invisible just above, and the box on
    // layer 0 disappears.
    f.canvas->setSoloLayer(2);
    const QImage solo = f.grab();
    EXPECT_EQ(pixelAt(solo, 30, 30), white);
    EXPECT_EQ(pixelAt(solo, 120, 30), QColor(0, 255, 0));
}

TEST(CanvasPainting, APartialRepaintPaintsOnlyTheObjectsItMeets)
{
    CanvasFixture f;
    const auto left = makeCountingBox(10, 10, 50, 50);
    const auto right = makeCountingBox(300, 200, 50, 50);
    f.canvas->addObject(left);
    f.canvas->addObject(right);
    renderRegion(*f.canvas, QRect(0, 0, 80, 80), Qt::magenta);
    // The rectangle reaches to 80, 80 and meets only the left box. The right one must not even be
    // asked to paint.
    EXPECT_EQ(left->paints, 1);
    EXPECT_EQ(right->paints, 0);
    f.grab();  // the whole panel: no clip
    EXPECT_EQ(left->paints, 2);
    EXPECT_EQ(right->paints, 1);
}

TEST(CanvasPainting, APartialRepaintKeepsAWideOutlineBeyondTheHitBounds)
{
    CanvasFixture f;
    const auto box = makeBox(100, 100, 50, 50, 0, QColor(0, 200, 0));
    box->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(255, 0, 0)));
    // The stroke is centred on the box's edge, so 15 of its 30 units lie outside it.
    box->setLineStyle(std::make_shared<GenericStroke>(
        BasicStrokeParam(30.0f, GenericStroke::CAP_SQUARE, GenericStroke::JOIN_MITER, 10.0f)));
    f.canvas->addObject(box);
    // Only the outer half of the left side: 85..100 wide, outside the hit
    // bounds and their 5-unit margin.
    const QImage image = renderRegion(*f.canvas, QRect(86, 120, 6, 6), Qt::magenta);
    EXPECT_EQ(pixelAt(image, 88, 122), QColor(255, 0, 0));
    // Outside the requested rectangle nothing was painted, so the ground colour remains.
    EXPECT_EQ(pixelAt(image, 80, 122), QColor(Qt::magenta));
}

TEST(CanvasPainting, LockedAndLayerLabelsAppearOnLargeEnoughObjectsOnly)
{
    const QColor labelColour(102, 102, 255);
    {
        CanvasFixture f;
        // A width of 42 is enough for a label even at height 20, while 40 is too narrow despite a
        // height of 100.
        const auto locked = makeBox(50, 50, 42, 20, 0, QColor(0, 200, 0));
        locked->setLocked(true);
        const auto narrow = makeBox(200, 50, 40, 100, 0, QColor(0, 200, 0));
        narrow->setLocked(true);
        f.canvas->addObject(locked);
        f.canvas->addObject(narrow);
        const QImage image = f.grab();
        EXPECT_GT(countPixels(image, QRect(50, 50, 42, 20), labelColour), 0);
        // The counted area is larger than the box, so text running over its edges would be noticed
        // as well.
        EXPECT_EQ(countPixels(image, QRect(190, 40, 60, 120), labelColour), 0);
        f.canvas->setShowLockLabels(false);
        EXPECT_EQ(countPixels(f.grab(), QRect(50, 50, 42, 20), labelColour), 0);
    }
    {
        CanvasFixture f;
        f.canvas->setShowLayerLabels(true);
        const auto box = makeBox(50, 50, 100, 40, 3);
        // Without a fill the label stands on the white page, which makes the comparison image
        // below a plain white one.
        box->setFillPaint(nullptr);
        box->setLocked(true);
        f.canvas->addObject(box, true);
        const QImage image = f.grab();

        // The same text is drawn with the canvas's own font and colour, so the comparison holds
        // whatever font the platform supplies. The lines start 2 units right of the box's corner,
        // with baselines 10 and 20 below it.
        QImage expected(f.canvas->size(), QImage::Format_RGB32);
        expected.fill(white);
        {
            QPainter painter(&expected);
            painter.setFont(f.canvas->getLabelFont());
            painter.setPen(f.canvas->getLabelColor());
            painter.drawText(QPoint(52, 60), QStringLiteral("+layer 3"));
            painter.drawText(QPoint(52, 70), QStringLiteral("+locked"));
        }
        const QRect box_(50, 50, 100, 40);
        // Makes sure that text was really drawn. If the font gave no pixels, two blank areas would
        // compare as equal.
        EXPECT_GT(countPixels(expected, box_, labelColour), 20);
        EXPECT_EQ(image.copy(box_), expected.copy(box_));
    }
}

TEST(CanvasPainting, TheViewTransformMovesAndScalesThePage)
{
    CanvasFixture f(QSize(900, 700));
    const auto box = makeBox(10, 10, 20, 20, 0, QColor(255, 0, 0));
    f.canvas->addObject(box);
    f.canvas->setZoom(2.0f);
    f.canvas->setViewOffset(30, 20);
    // Device = (page + offset) x zoom: the box covers 80..120, 60..100.
    const QImage image = f.grab();
    EXPECT_EQ(pixelAt(image, 81, 61), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(image, 119, 99), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(image, 121, 99), white);
    // The border: at the offset in device pixels, W = 800, H = 600.
    EXPECT_EQ(pixelAt(image, 60, 300), CanvasPanel::pageBorderColor());
    // The left border stands at 30 x 2 = 60 and the right one at 60 + 800 = 860. The shadow keeps
    // its two pixels, 861 and 862, at any zoom, so the panel begins again at 863.
    EXPECT_EQ(pixelAt(image, 860, 300), CanvasPanel::pageBorderColor());
    EXPECT_EQ(pixelAt(image, 862, 300), CanvasPanel::pageBorderColor());
    EXPECT_EQ(pixelAt(image, 863, 300), panelBackground(*f.canvas));
    EXPECT_EQ(pixelAt(image, 59, 300), panelBackground(*f.canvas));
    // The public transform has to agree with what was painted: (10 + 30) x 2 = 80 and (10 + 20) x
    // 2 = 60.
    EXPECT_EQ(f.canvas->viewTransform().map(QPointF(10, 10)), QPointF(80, 60));
}

TEST(CanvasPainting, TheBorderSizeRoundsTheScaledPage)
{
    CanvasFixture f(QSize(600, 500));
    // 400 x 1.25 = 500, 300 x 1.25 = 375.
    f.canvas->setZoom(1.25f);
    const QImage image = f.grab();
    // The far border follows the scaled size exactly, at column 500 and row 375, and column 499
    // still belongs to the page.
    EXPECT_EQ(pixelAt(image, 500, 100), CanvasPanel::pageBorderColor());
    EXPECT_EQ(pixelAt(image, 100, 375), CanvasPanel::pageBorderColor());
    EXPECT_EQ(pixelAt(image, 499, 100), white);
}

TEST(CanvasPainting, PaintingThePageInXorTwiceRestoresTheTarget)
{
    CanvasFixture f;
    f.canvas->addObject(makeBox(10, 10, 20, 20, 0, QColor(255, 0, 0)));
    // The format has no alpha channel, so the images compare by colour alone. The target shows
    // only the page's top left corner, which holds the box.
    QImage target(100, 100, QImage::Format_RGB32);
    target.fill(white);
    const QImage before = target;
    {
        QPainter painter(&target);
        f.canvas->paintPageXor(painter);
    }
    // Over white, XOR against white paints the colours themselves; the
    // white page changes nothing.
    EXPECT_EQ(pixelAt(target, 15, 15), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(target, 50, 50), white);
    {
        // At the box red ^ white flips green and blue, so this second pass turns red back into
        // white. The white page flips no bits either time.
        QPainter painter(&target);
        f.canvas->paintPageXor(painter);
    }
    EXPECT_EQ(target, before);
}
