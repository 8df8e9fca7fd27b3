/*
 * Checks how a pattern paint repeats its content over a shape, by pixels and by how often the
 * content is painted. The paint has two routes: getPaint renders one tile into an image and
 * answers a texture brush, while fill may instead draw the content once per tile. The paint
 * counters show which route ran and whether a cached tile was reused. Further tests cover the
 * budget that can drop tiles, the dirty mark set by content changes, creation through the factory
 * and reader, and fitting to an element's bounds.
 */
#include "TextureTestSupport.h"
#include "support/ImageCompare.h"

#include "format/paints/PaintAgentGeneratorReader.h"
#include "paint/ImagePaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "paint/XPatternPaintAgent.h"
#include "paint/XPatternPaintParam.h"
#include "util/CacheBudget.h"
#include "util/DefinitionTable.h"
#include "util/ImageRegistry.h"
#include "util/ShapeBuilder.h"
#include "util/StellarcException.h"
#include "util/XTokenizer.h"
#include "xcomponent/XCompound.h"

#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace texturetest;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// Without bounds the pattern takes those of its content, and the default background is an invalid
// colour, which leaves the gaps of a tile unpainted. The constructor takes the background before
// the transform, the reverse of this helper.
std::shared_ptr<XPatternPaintAgent> pattern(const XComponentPtr &content, const std::optional<QRectF> &bounds,
                                            const QTransform &transform = QTransform(),
                                            const QColor &background = QColor())
{
    return std::make_shared<XPatternPaintAgent>(content, bounds, background, transform);
}

// A white image with `shape` filled through the brush the paint answers for
// the painter (the path an unscaled canvas takes).
QImage brushOnWhite(const XPatternPaintAgent &paint, const QPainterPath &shape, int width, int height,
                    const QTransform &transform = QTransform())
{
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setTransform(transform);
    // The device transform tells the pattern at which resolution the tile will be seen, so a
    // scaled painter gets a tile image with more pixels.
    painter.fillPath(shape, paint.getPaint(painter.deviceTransform()));
    return target;
}

// Compares red, green and blue one by one and ignores alpha, which suits the opaque images made
// here.
bool near(const QColor &actual, const QColor &expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

TEST(XPatternPaintAgent, TileImageOfFractionalBounds)
{
    auto content = std::make_shared<CountingShape>(0, 0, 30, 30, kBlue);
    const auto paint = pattern(content, QRectF(0, 0, 10.5, 0.5));
    const QBrush brush = paint->getPaint();
    ASSERT_EQ(brush.style(), Qt::TexturePattern);
    // The image has whole pixels: 10.5 units become 10, and 0.5 units become 1, as a side cannot
    // have fewer than one pixel.
    EXPECT_EQ(brush.textureImage().size(), QSize(10, 1));
    EXPECT_EQ(brush.textureImage().format(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(content->paints, 1);
    // Scaled along the side longer than a pixel only.
    EXPECT_DOUBLE_EQ(content->lastTransform.m11(), 10.0 / 10.5);
    EXPECT_DOUBLE_EQ(content->lastTransform.m22(), 1.0);
    // The image covers the tile: 10.5 x 0.5 units.
    EXPECT_DOUBLE_EQ(brush.transform().map(QPointF(10, 1)).x(), 10.5);
    EXPECT_DOUBLE_EQ(brush.transform().map(QPointF(10, 1)).y(), 0.5);
}

TEST(XPatternPaintAgent, TileGrid)
{
    // The origin is the corner of the first tile, found by stepping whole tiles from the pattern's
    // own position. In the third case x goes from 5 back two tiles to -15, and the columns at -15,
    // -5 and 5 cover -10 to 10. Its rows start at 35, 45 and 55, so the last one begins right on
    // the shape's lower edge.
    const struct {
        QRectF shape;
        QRectF tile;
        qint64 columns;
        qint64 rows;
        QPointF origin;
    } cases[] = {
        {QRectF(0, 0, 100, 100), QRectF(0, 0, 30, 30), 4, 4, QPointF(0, 0)},
        {QRectF(25, 0, 100, 100), QRectF(0, 0, 30, 30), 5, 4, QPointF(0, 0)},
        {QRectF(-10, 35, 20, 20), QRectF(5, 5, 10, 10), 3, 3, QPointF(-15, 35)},
        // Exactly on a half: rounding is floor(x + 0.5).
        {QRectF(0, 0, 44, 44), QRectF(0, 0, 10, 10), 5, 5, QPointF(0, 0)},
    };
    for (const auto &c : cases) {
        const auto grid = XPatternPaintAgent::tileGrid(c.shape, c.tile);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->columns, c.columns);
        EXPECT_EQ(grid->rows, c.rows);
        EXPECT_EQ(grid->origin, c.origin);
    }
    // A tile with a side not above 0 (or not finite) gives no grid.
    for (const QRectF &tile : {QRectF(0, 0, 0, 10), QRectF(0, 0, 10, -1), QRectF(0, 0, qInf(), 10)})
        EXPECT_FALSE(XPatternPaintAgent::tileGrid(QRectF(0, 0, 100, 100), tile));
}

TEST(XPatternPaintAgent, FillsTileByTile)
{
    // The counts are the grid's columns times rows: 4 x 4 for the first shape, and 5 x 4 for the
    // second, which starts at 25 inside the first tile and ends at 125 inside the fifth.
    const struct {
        QRectF shape;
        int paints;
    } cases[] = {
        {QRectF(0, 0, 100, 100), 16},
        {QRectF(25, 0, 100, 100), 20},
    };
    for (const auto &c : cases) {
        auto content = std::make_shared<CountingShape>(0, 0, 30, 30, kBlue);
        const auto paint = pattern(content, QRectF(0, 0, 30, 30));
        const QPainterPath shape = rectPath(c.shape.x(), c.shape.y(), c.shape.width(), c.shape.height());
        fillOnWhite(*paint, shape, 140, 110);
        EXPECT_EQ(content->paints, c.paints);
    }
}

TEST(XPatternPaintAgent, ImageContentIsNeverPaintedTileByTile)
{
    QTemporaryDir dir;
    auto image = std::make_shared<CountingImage>(savePng(dir, QStringLiteral("q.png"), quadrantTexture()));
    // Image content takes the single tile route even when zoomed, unlike vector shapes.
    const auto paint = pattern(image, std::nullopt);
    EXPECT_EQ(paint->getBounds(), QRectF(0, 0, 64, 64));

    const QImage zoomed = fillOnWhite(*paint, rectPath(0, 0, 200, 200), 400, 400, QTransform::fromScale(2, 2));
    EXPECT_EQ(image->paints, 1); // one rendered tile
    EXPECT_TRUE(near(zoomed.pixelColor(20, 20), kBlue, 2));
    EXPECT_TRUE(near(zoomed.pixelColor(100, 20), kRed, 2));
    // At zoom 2, pixel 148 is unit 74, which is 10 units into the second 64-unit tile and so in
    // the blue quadrant again. The small tolerance leaves room for smoothing when the image is
    // scaled.
    EXPECT_TRUE(near(zoomed.pixelColor(148, 148), kBlue, 2));
    fillOnWhite(*paint, rectPath(0, 0, 200, 200), 200, 200);
    EXPECT_EQ(image->paints, 1); // and reused
}

TEST(XPatternPaintAgent, TileByTileMatchesTheTextureAtZoomOne)
{
    auto group = std::make_shared<XCompound>();
    auto disc = std::make_shared<XShape>();
    disc->setShape(ShapeBuilder::ellipse(4, 6, 20, 16));
    disc->setFillPaint(colorPaint(kBlue));
    disc->setStrokePaint(nullptr);
    group->addChild(disc);
    // Added after the disc, so the red bar is painted over the disc's right end where the two
    // overlap.
    group->addChild(std::make_shared<CountingShape>(20, 0, 10, 30, kRed));
    const auto paint = pattern(group, QRectF(0, 0, 30, 30));
    const QPainterPath shape = rectPath(0, 0, 100, 100);

    const QImage tiles = fillOnWhite(*paint, shape, 100, 100);
    const QImage texture = brushOnWhite(*paint, shape, 100, 100);
    const testsupport::ImageDifference difference = testsupport::compareImages(tiles, texture, 8);
    EXPECT_TRUE(difference.sameSize);
    // The two routes may treat the curved edge slightly differently, so up to 20 of the 10000
    // pixels may differ.
    EXPECT_LE(difference.differingPixels, 20) << difference.maxChannelDelta;
    // Pixel (45, 45) lies 15 units into the second tile each way, on the disc; (55, 45) lies 25
    // units across, on the bar.
    EXPECT_EQ(tiles.pixelColor(45, 45), kBlue);
    EXPECT_EQ(tiles.pixelColor(55, 45), kRed);
}

TEST(XPatternPaintAgent, ZoomedFillDrawsSharpVectors)
{
    auto bar = std::make_shared<CountingShape>(5, 0, 1, 20, kBlack);
    const auto paint = pattern(bar, QRectF(0, 0, 20, 20));
    // The bar covers units 5 to 6, so at zoom 3 it fills pixels 15 to 17 of each 60-pixel tile.
    // Exact white at 14 and 18 shows that the shape was drawn at the zoomed size; an enlarged tile
    // image could blur these edges.
    const QImage image = fillOnWhite(*paint, rectPath(0, 0, 60, 60), 180, 180, QTransform::fromScale(3, 3));
    for (const int y : {1, 30, 100, 178}) {
        for (const int tileX : {0, 60, 120}) {
            EXPECT_EQ(image.pixelColor(tileX + 14, y), kWhite) << tileX << "," << y;
            for (int x = 15; x < 18; ++x)
                EXPECT_EQ(image.pixelColor(tileX + x, y), kBlack) << tileX + x << "," << y;
            EXPECT_EQ(image.pixelColor(tileX + 18, y), kWhite) << tileX << "," << y;
        }
    }
}

TEST(XPatternPaintAgent, TransformedTileFollowsThePainterResolution)
{
    auto content = std::make_shared<CountingShape>(0, 0, 10, 10, kBlue);
    const auto paint = pattern(content, QRectF(0, 0, 20, 20), QTransform::fromScale(2, 2));

    const QBrush first = paint->getPaint(QTransform::fromTranslate(5, 7));
    ASSERT_EQ(first.style(), Qt::TexturePattern);
    // The tile's 20 units times the pattern's scale of 2 give 40 pixels; the painter's translation
    // adds nothing to the size.
    EXPECT_EQ(first.textureImage().size(), QSize(40, 40));
    EXPECT_EQ(content->paints, 1);
    // A new translation reuses the tile.
    const QBrush moved = paint->getPaint(QTransform::fromTranslate(-13.5, 2));
    EXPECT_EQ(content->paints, 1);
    // Equal cache keys mean that both brushes share the same image data, not merely equal pixels.
    EXPECT_EQ(moved.textureImage().cacheKey(), first.textureImage().cacheKey());
    // A new scale renders it again at the new resolution.
    const QBrush zoomed = paint->getPaint(QTransform::fromScale(1.5, 1.5));
    EXPECT_EQ(content->paints, 2);
    // Both scales count: 20 units x 2 x 1.5 = 60 pixels.
    EXPECT_EQ(zoomed.textureImage().size(), QSize(60, 60));

    // Either way the tiles land where the transform puts them.
    const QPainterPath shape = rectPath(0, 0, 100, 100);
    // The pattern's scale makes tiles of 40 pixels with a blue square of 20 in the corner. Pixel
    // 45 is thus 5 into the second tile and blue, while 30 falls in the gap, which stays white for
    // lack of a background.
    for (const QImage &image : {brushOnWhite(*paint, shape, 100, 100), fillOnWhite(*paint, shape, 100, 100)}) {
        EXPECT_EQ(image.pixelColor(5, 5), kBlue);
        EXPECT_EQ(image.pixelColor(19, 19), kBlue);
        EXPECT_EQ(image.pixelColor(30, 5), kWhite);
        EXPECT_EQ(image.pixelColor(45, 5), kBlue);
        EXPECT_EQ(image.pixelColor(45, 30), kWhite);
    }
}

TEST(XPatternPaintAgent, BackgroundFillsEveryTile)
{
    auto content = std::make_shared<CountingShape>(0, 0, 10, 10, kBlue);
    const QPainterPath shape = rectPath(0, 0, 80, 80);
    for (const QTransform &transform : {QTransform(), QTransform::fromScale(2, 2)}) {
        const auto paint = pattern(content, QRectF(0, 0, 20, 20), transform, kGreen);
        // Turns tile units into pixels. At scale 2, unit 25 becomes pixel 50, which lies 5 units
        // into the second tile and still inside the 80-pixel image.
        const double s = transform.m11();
        for (const QImage &image : {brushOnWhite(*paint, shape, 80, 80), fillOnWhite(*paint, shape, 80, 80)}) {
            EXPECT_EQ(image.pixelColor(int(5 * s), int(5 * s)), kBlue);
            EXPECT_EQ(image.pixelColor(int(15 * s), int(5 * s)), kGreen);
            EXPECT_EQ(image.pixelColor(int(15 * s), int(15 * s)), kGreen);
            EXPECT_EQ(image.pixelColor(int(25 * s), int(25 * s)), kBlue);
        }
    }
}

TEST(XPatternPaintAgent, TranslucentFillAppliesTheOpacityOnce)
{
    auto content = std::make_shared<CountingShape>(0, 0, 10, 10, kBlue);
    const auto paint = pattern(content, QRectF(0, 0, 20, 20));
    for (const QTransform &zoom : {QTransform(), QTransform::fromScale(3, 3)}) {
        const QImage image = fillOnWhite(*paint, rectPath(0, 0, 40, 40), 120, 120, zoom, 0.5);
        const QPointF inside = zoom.map(QPointF(5, 5));
        const QColor pixel = image.pixelColor(inside.toPoint());
        // Half-opaque blue over white leaves red at about 255 x 0.5 = 127. Applying the opacity
        // twice, to the tile and again to the fill, would leave about 191.
        EXPECT_NEAR(pixel.red(), 127, 2);
        EXPECT_NEAR(pixel.blue(), 255, 1);
        EXPECT_EQ(image.pixelColor(zoom.map(QPointF(15, 5)).toPoint()), kWhite);
    }
    // Nothing at all at alpha 0.
    content->paints = 0;
    const QImage none = fillOnWhite(*paint, rectPath(0, 0, 40, 40), 40, 40, QTransform(), 0.0);
    EXPECT_EQ(content->paints, 0);
    EXPECT_EQ(none.pixelColor(5, 5), kWhite);
}

TEST(XPatternPaintAgent, DrawFillsTheStrokedOutline)
{
    auto content = std::make_shared<CountingShape>(0, 0, 10, 10, kBlue);
    const auto paint = pattern(content, QRectF(0, 0, 10, 10));
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The pen gives the outline its width and joins but not its colour: the stroke must come out
    // blue from the pattern, not black. At 6 wide it covers 3 units on either side of the path, so
    // 7 to 13 on the left edge.
    painter.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    paint->draw(painter, rectPath(10, 10, 40, 40), 1.0);
    painter.end();
    EXPECT_EQ(image.pixelColor(10, 30), kBlue);  // on the outline
    EXPECT_EQ(image.pixelColor(30, 30), kWhite); // inside
    EXPECT_EQ(image.pixelColor(2, 2), kWhite);   // outside
}

TEST(XPatternPaintAgent, DegenerateAndOversizedTiles)
{
    auto content = std::make_shared<CountingShape>(0, 0, 10, 10, kBlue);
    // A side of 0: nothing is painted, and nothing hangs.
    for (const QRectF &bounds : {QRectF(0, 0, 0, 10), QRectF(0, 0, 10, -5)}) {
        // Bounds with a side of 0 or less give no grid and no tile image, so both routes have to
        // end without painting the content.
        const auto flat = pattern(content, bounds);
        EXPECT_EQ(flat->getPaint().style(), Qt::NoBrush);
        const QImage image = fillOnWhite(*flat, rectPath(0, 0, 50, 50), 50, 50);
        EXPECT_EQ(image.pixelColor(5, 5), kWhite);
    }
    EXPECT_EQ(content->paints, 0);

    // A tile image beyond the size limits is not made, with one warning.
    {
        WarningCatcher warnings;
        // This tile is 20000 units long but has just 200,000 pixels in all; the second one below
        // has sides of 10000 and 100 million pixels. Neither may be rendered.
        const auto huge = pattern(content, QRectF(0, 0, 20000, 10));
        EXPECT_EQ(huge->getPaint().style(), Qt::NoBrush);
        // Asked a second time to show that the refusal is remembered: the two messages expected
        // below are one for each pattern, not one for each call.
        EXPECT_EQ(huge->getPaint().style(), Qt::NoBrush);
        const auto tooManyPixels = pattern(content, QRectF(0, 0, 10000, 10000));
        EXPECT_EQ(tooManyPixels->getPaint().style(), Qt::NoBrush);
        EXPECT_EQ(warnings.messages.size(), 2) << qPrintable(warnings.messages.join(QLatin1Char('\n')));
        EXPECT_EQ(content->paints, 0);
    }

    // Too many tiles to draw one by one: one rendered tile as a texture.
    auto dot = std::make_shared<CountingShape>(0, 0, 0.5, 0.5, kBlue);
    const auto fine = pattern(dot, QRectF(0, 0, 1, 1));
    // The shape would need about 360,000 tiles of 1 x 1, so the fill falls back to the texture
    // route even for vector content.
    const QImage image = fillOnWhite(*fine, rectPath(0, 0, 600, 600), 600, 600);
    EXPECT_EQ(dot->paints, 1);
    // The dot covers a quarter of its pixel, so its colour may be blended, and the test asks
    // merely that something was painted.
    EXPECT_NE(image.pixelColor(300, 300), kWhite);
}

TEST(XPatternPaintAgent, BudgetDropsTilesAndTheyAreRenderedAgain)
{
    auto first = std::make_shared<CountingShape>(0, 0, 30, 30, kBlue);
    auto second = std::make_shared<CountingShape>(0, 0, 30, 30, kRed);
    const auto a = pattern(first, QRectF(0, 0, 30, 30));
    const auto b = pattern(second, QRectF(0, 0, 30, 30));

    a->getPaint();
    a->getPaint();
    EXPECT_EQ(first->paints, 1); // an unchanged pattern renders no tile again
    CacheBudget::instance().clear();
    EXPECT_EQ(a->getPaint().style(), Qt::TexturePattern);
    EXPECT_EQ(first->paints, 2);

    // This call reuses the tile rendered just above, so the count for the first pattern stays at 2
    // until the budget drops that tile.
    const qint64 tileCost = ImageRegistry::costOf(a->getPaint().textureImage());
    // One and a half tiles of room: one tile fits, two of equal size do not. From here on,
    // rendering either pattern pushes out the other's tile, and each switch costs a new rendering.
    const BudgetLimit limit(tileCost + tileCost / 2);
    b->getPaint(); // the budget keeps one of the two tiles
    EXPECT_EQ(second->paints, 1);
    const QBrush again = a->getPaint();
    EXPECT_EQ(first->paints, 3);
    // The tile rendered again must show its own pattern's content, not the red tile that took its
    // place in the budget.
    EXPECT_EQ(again.textureImage().pixelColor(5, 5), kBlue);
    b->getPaint();
    EXPECT_EQ(second->paints, 2);
}

// Two states are followed here: whether the tile image is out of date, which getPaint settles by
// itself, and the dirty mark, which refreshPattern alone clears. An element relies on the mark to
// learn that its own cached rendering is old, so rendering a tile must not clear it.
TEST(XPatternPaintAgent, ContentChangeMarksThePatternDirty)
{
    auto group = std::make_shared<XCompound>();
    auto member = std::make_shared<CountingShape>(0, 0, 10, 10, kBlue);
    group->addChild(member);
    const auto paint = pattern(group, QRectF(0, 0, 20, 20));
    EXPECT_FALSE(paint->isPatternDirty());
    EXPECT_FALSE(paint->refreshPattern());
    paint->getPaint();
    EXPECT_EQ(member->paints, 1);

    // The group gains a member, and its content reports the change.
    auto added = std::make_shared<CountingShape>(10, 10, 10, 10, kRed);
    group->addChild(added);
    member->notifyChanged();
    EXPECT_TRUE(paint->isPatternDirty());
    // Answers true when there was a change to take in, and clears the mark; on an unchanged
    // pattern it answers false, as checked above.
    EXPECT_TRUE(paint->refreshPattern());
    EXPECT_FALSE(paint->isPatternDirty());
    const QImage tile = paint->getPaint().textureImage();
    EXPECT_EQ(member->paints, 2);
    EXPECT_EQ(tile.pixelColor(15, 15), kRed);

    // getPaint renders a stale tile again by itself; the mark stays for the
    // element that refreshes its cached rendering.
    member->notifyChanged();
    paint->getPaint();
    EXPECT_EQ(member->paints, 3);
    EXPECT_TRUE(paint->isPatternDirty());
    paint->refreshPattern();
    // The tile was already rendered after the last change, so clearing the mark must not cause a
    // fourth painting.
    paint->getPaint();
    EXPECT_EQ(member->paints, 3);

    // The member added before the refresh is heard from as well.
    EXPECT_FALSE(paint->isPatternDirty());
    added->notifyChanged();
    EXPECT_TRUE(paint->isPatternDirty());
}

TEST(XPatternPaintAgent, PatternInsideItsOwnContentPaintsOnce)
{
    auto content = std::make_shared<CountingShape>(0, 0, 10, 10, kBlue);
    const auto paint = pattern(content, QRectF(0, 0, 20, 20));
    // The pattern holds its content and the content now holds the pattern as its fill, both
    // through shared pointers. Painting the content therefore asks for the pattern again, which
    // must not recurse, and the link has to be cut at the end or neither object is freed.
    content->setFillPaint(paint);
    EXPECT_EQ(paint->getPaint().style(), Qt::TexturePattern);
    fillOnWhite(*paint, rectPath(0, 0, 40, 40), 40, 40, QTransform::fromScale(2, 2));
    // One painting comes from getPaint. The rest come from the zoomed fill, where a 40-unit shape
    // aligned to 20-unit tiles takes 3 columns and 3 rows, the last of each starting on the
    // shape's far edge.
    EXPECT_EQ(content->paints, 1 + 3 * 3);
    content->setFillPaint(nullptr); // no cycle left behind
}

TEST(XPatternPaintAgent, MadeByTheRegistry)
{
    const PaintAgentGeneratorPtr generator = PaintAgentFactory::getGenerator(QStringLiteral("CustomPattern"));
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->getKind(), QStringLiteral("CustomPattern"));

    auto content = std::make_shared<CountingShape>(5, 5, 20, 10, kBlue);
    const XPatternPaintParam record(content, std::nullopt, true, QTransform::fromScale(2, 1), kGreen);
    EXPECT_EQ(record.getKind(), QStringLiteral("CustomPattern"));
    const PaintAgentPtr made = PaintAgentFactory::createPaintAgent(record);
    const auto *agent = dynamic_cast<const XPatternPaintAgent *>(made.get());
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->getContent(), content);
    EXPECT_EQ(agent->getBounds(), content->getBounds2D()); // none given: the content's
    EXPECT_EQ(agent->getBackground(), kGreen);
    EXPECT_EQ(agent->getTransform(), QTransform::fromScale(2, 1));
    // Cloning the paint answers the same object, whereas cloning the parameter record below makes
    // a deep copy.
    EXPECT_EQ(made->clone(), made);
    EXPECT_TRUE(made->isDefaultRendering());

    // Copies share the content, clone copies it.
    const XPatternPaintParam copy(record);
    EXPECT_EQ(copy.getContent(), content);
    const std::unique_ptr<XPatternPaintParam> deep = record.clone();
    ASSERT_TRUE(deep->getContent());
    EXPECT_NE(deep->getContent(), content);
    EXPECT_EQ(deep->getContent()->getTypeName(), content->getTypeName());
    EXPECT_EQ(deep->getBackground(), kGreen);
    EXPECT_TRUE(deep->isAntiAliasing());

    const XPatternPaintParam empty;
    EXPECT_FALSE(empty.getContent());
    EXPECT_FALSE(empty.getAnchorBounds());
    // The generator accepts records of its own kind alone; an image record raises an exception and
    // does not yield a null paint.
    EXPECT_THROW(generator->createPaintAgent(ImagePaintParam(QStringLiteral("a.png"), 1.0f)), StellarcException);
}

TEST(XPatternPaintAgent, OlderDialectBlockReadsItsContent)
{
    // The block carries its own definitions: colour c1 is defined first and then used as the fill
    // of the object, so the order inside the block matters. No anchor bounds are given.
    XTokenizer tokenizer(QStringLiteral("<id p1 <Define <Color <id c1 <rgba 0 0 255 255 </Color </Define "
                                        "<Object <type GeomShape <path m 0 0 l 4 0 l 4 4 z </path <fill_use c1 "
                                        "</Object </Paint AFTER"));
    DefinitionTable definitions;
    const PaintAgentPtr paint =
        PaintAgentGeneratorReader::getReader(QStringLiteral("CustomPattern"))->read(tokenizer, definitions);
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->getId(), QStringLiteral("p1"));
    EXPECT_EQ(definitions.lookup<PaintAgent>(QStringLiteral("p1")), paint);
    EXPECT_EQ(XTokenizer::nextTokenOrEnd(tokenizer), QStringLiteral("AFTER"));

    // A block without content defines nothing.
    XTokenizer empty(QStringLiteral("<id p2 <anchor-bound 0 0 4 4 </Paint AFTER"));
    DefinitionTable none;
    EXPECT_FALSE(PaintAgentGeneratorReader::getReader(QStringLiteral("CustomPattern"))->read(empty, none));
    EXPECT_EQ(XTokenizer::nextTokenOrEnd(empty), QStringLiteral("AFTER"));
    EXPECT_TRUE(none.isEmpty());
}

TEST(XPatternPaintAgent, BoundingBoxPatternsAreFittedPerElement)
{
    auto content = std::make_shared<CountingShape>(0, 0, 0.25, 0.5, kBlue);
    const QRectF elementBounds(10, 20, 100, 40);
    // Tile units are fractions of the element's bounds: x is 10 + 0.1 x 100 = 20, the width 0.5 x
    // 100 = 50 and the height 0.5 x 40 = 20. Content units scale the shape by the same size but do
    // not move it, so 0.25 x 0.5 becomes 25 x 20 at the origin.
    const struct {
        bool tileUnits;
        bool contentUnits;
        QRectF tile;
        QRectF contentBounds;
    } cases[] = {
        {true, false, QRectF(10 + 0.1 * 100, 20, 50, 20), content->getBounds2D()},
        {false, true, QRectF(0.1, 0, 0.5, 0.5), QRectF(0, 0, 25, 20)},
        {true, true, QRectF(20, 20, 50, 20), QRectF(0, 0, 25, 20)},
    };
    for (const auto &c : cases) {
        const auto paint = pattern(content, QRectF(0.1, 0, 0.5, 0.5));
        paint->setBoundingBoxUnits(c.tileUnits, c.contentUnits);
        EXPECT_TRUE(paint->isBoundingBoxUnits());
        // Fitting answers a new pattern in plain user units with an id of its own, and leaves the
        // original as it was, ready for elements of other sizes.
        const auto fitted = std::dynamic_pointer_cast<XPatternPaintAgent>(paint->fitToBounds(elementBounds));
        ASSERT_TRUE(fitted);
        EXPECT_TRUE(fitted->asksForBinding());
        EXPECT_FALSE(fitted->isBoundingBoxUnits());
        EXPECT_NE(fitted->getId(), paint->getId());
        EXPECT_EQ(fitted->getBounds(), c.tile);
        const QRectF outline = fitted->getContent()->getTransformedShape().toPainterPath().boundingRect();
        if (c.contentUnits) {
            EXPECT_NE(fitted->getContent(), content); // a scaled copy
            EXPECT_EQ(outline, c.contentBounds);
        } else {
            EXPECT_EQ(fitted->getContent(), content);
        }
        // Fractions of an empty or infinite box have no usable size, so the answer is null and
        // callers must check for it.
        EXPECT_FALSE(paint->fitToBounds(QRectF(0, 0, 0, 10)));
        EXPECT_FALSE(paint->fitToBounds(QRectF(0, 0, qInf(), 10)));
    }
    // Content as it is: never scaled by the fitting of another element.
    EXPECT_EQ(content->getTransformedShape().toPainterPath().boundingRect(), QRectF(0, 0, 0.25, 0.5));
    // A user-space pattern answers itself.
    const auto plain = pattern(content, QRectF(0, 0, 1, 1));
    EXPECT_EQ(plain->fitToBounds(elementBounds), plain);
}

// An element filled with an object pattern answers for its pattern: a group
// that gains a member makes the element's pattern stale until it refreshes.
TEST(XPatternPaintAgent, FilledElementFollowsItsPatternContent)
{
    auto group = std::make_shared<XCompound>();
    group->addChild(std::make_shared<CountingShape>(0, 0, 10, 10, kBlue));
    const auto paint = pattern(group, QRectF(0, 0, 20, 20));
    const auto element = filledRect(0, 0, 40, 40, paint);
    // Renders the tile first, so that the change below meets a pattern already in use.
    paint->getPaint();
    EXPECT_FALSE(element->isPatternDirty());

    group->addChild(std::make_shared<CountingShape>(10, 10, 10, 10, kRed));
    // Adding the member is enough to set the mark; no notifyChanged call is needed as long as the
    // group itself reports the change.
    EXPECT_TRUE(element->isPatternDirty());
    EXPECT_TRUE(element->refreshPattern());
    EXPECT_FALSE(element->isPatternDirty());
    // The first refresh has taken in the change, so a second one finds nothing to do and answers
    // false.
    EXPECT_FALSE(element->refreshPattern());

    // A plain colour fill never goes stale.
    EXPECT_FALSE(filledRect(0, 0, 5, 5, PaintAgentFactory::createDefaultPaintAgent(kRed))->isPatternDirty());
}
