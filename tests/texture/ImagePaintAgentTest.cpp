/*
 * Covers the image texture paint from its value semantics up to rendered pixels. The drawing tests
 * save a small quadrant image to a temporary directory, fill a rectangle with it and sample single
 * pixels, whose colours tell which part of the tile landed there. The directory has to stay in
 * scope while the paint is used, because QTemporaryDir deletes its files when destroyed. The last
 * test reaches the same class through the factory and through an image element.
 */
#include "TextureTestSupport.h"

#include "paint/ColorPaintAgent.h"
#include "paint/ColorPaintParam.h"
#include "paint/ImagePaintAgent.h"
#include "paint/ImagePaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "util/StellarcException.h"
#include "xcomponent/XImage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace texturetest;

namespace {
// Blue fills the upper left quarter of the 64 by 64 test image, red the upper right.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
} // namespace

TEST(ImagePaintAgent, EqualityFollowsTheFileName)
{
    const ImagePaintAgent a(QStringLiteral("a.png"));
    const ImagePaintAgent alsoA(QStringLiteral("a.png"));
    const ImagePaintAgent b(QStringLiteral("b.png"));
    // The extra parentheses keep this an object; without them the line would declare a function.
    const ImagePaintAgent none((QString()));
    const ImagePaintAgent empty(QStringLiteral(""));

    // Two agents never share an id here, so equality cannot rest on it.
    EXPECT_NE(a.getId(), alsoA.getId());
    EXPECT_TRUE(a.equals(alsoA));
    EXPECT_TRUE(alsoA.equals(a));
    EXPECT_EQ(a.hashCode(), alsoA.hashCode());
    EXPECT_FALSE(a.equals(b));
    EXPECT_FALSE(a.equals(none));
    EXPECT_TRUE(none.equals(empty));
    EXPECT_EQ(none.hashCode(), empty.hashCode());
    // Never equal to a paint of another kind.
    const ColorPaintAgent color(kRed);
    // Asked from both sides, as each class has its own equals().
    EXPECT_FALSE(a.equals(color));
    EXPECT_FALSE(color.equals(a));
}

// Worked through for "a.png": hashing with h = 31 * h + code unit gives 91063068, and times pi
// that is about 286083065, which fits the range.
TEST(ImagePaintAgent, HashIsTheNameHashTimesPiSaturated)
{
    // "tex.png" hashes to -1419907102 after 32-bit wrapping; times pi that is about -4.46 billion,
    // below the qint32 minimum, so the result stops at that minimum instead of wrapping again.
    const struct {
        QString file;
        qint32 hash;
    } cases[] = {
        {QStringLiteral("a.png"), 286083065},
        {QStringLiteral("pics/a.png"), -562222468},
        {QStringLiteral("tex.png"), std::numeric_limits<qint32>::min()}, // saturated
        {QString(), 2057060560},                                          // "NULL IMAGE PA_"
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImagePaintAgent(c.file).hashCode(), c.hash) << qPrintable(c.file);
}

TEST(ImagePaintAgent, FixedAnswersAndClone)
{
    auto paint = std::make_shared<ImagePaintAgent>(QStringLiteral("a.png"));
    EXPECT_EQ(paint->getKind(), QStringLiteral("Texture"));
    EXPECT_FALSE(paint->isDefaultRendering());
    // Compares pointers: clone() returns the same shared object, so a "copy" also shares its
    // texture.
    EXPECT_EQ(paint->clone(), paint);
}

TEST(ImagePaintAgent, TextureBrushAnchoredAtTheOrigin)
{
    QTemporaryDir dir;
    const QString file = savePng(dir, QStringLiteral("quadrants.png"), quadrantTexture());
    const ImagePaintAgent paint(file);
    EXPECT_EQ(paint.getAnchorRect(), QRectF(0, 0, 2, 2)); // nothing made yet

    // The first call builds the texture; only then does the anchor rectangle grow from its 2 by 2
    // stand-by size to that of the image.
    const QBrush brush = paint.getPaint();
    ASSERT_EQ(brush.style(), Qt::TexturePattern);
    EXPECT_TRUE(brush.transform().isIdentity());
    EXPECT_EQ(brush.textureImage().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(paint.getAnchorRect(), QRectF(0, 0, 64, 64));
    // Built once: the same pixels on the next call.
    EXPECT_EQ(paint.getPaint().textureImage().cacheKey(), brush.textureImage().cacheKey());
    paint.rebuildTexture();
    EXPECT_EQ(paint.getAnchorRect(), QRectF(0, 0, 64, 64));
}

TEST(ImagePaintAgent, FillsARectangleAnchoredToPageOrElement)
{
    QTemporaryDir dir;
    const QString file = savePng(dir, QStringLiteral("quadrants.png"), quadrantTexture());
    const PaintAgentPtr paint = std::make_shared<ImagePaintAgent>(file);
    const auto rect = filledRect(0, 0, 200, 200, paint);

    // The 240 pixel canvas leaves a white border beyond the 200 pixel rectangle. Pixel (74, 74)
    // lies 10 pixels into the second tile, 74 - 64 = 10, and so repeats the blue of (10, 10).
    QImage image = paintOnWhite(*rect, 240, 240);
    EXPECT_EQ(image.pixelColor(10, 10), kBlue);
    EXPECT_EQ(image.pixelColor(40, 10), kRed);
    EXPECT_EQ(image.pixelColor(74, 74), kBlue);
    EXPECT_EQ(image.pixelColor(210, 10), QColor(Qt::white));

    // Moved: the texture stays anchored to the page ...
    rect->translate(32, 0);
    // The rectangle now covers 32 to 232. Column 40 stays red because it is still column 40 of the
    // texture; had the texture moved along, it would be column 8, which is blue.
    image = paintOnWhite(*rect, 240, 240);
    EXPECT_EQ(image.pixelColor(40, 10), kRed);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
    // ... unless the transform applies to all of the element.
    rect->setApplyTransformAll(true);
    // Now the texture moves too: 40 - 32 = 8 falls in the blue quarter and 72 - 32 = 40 in the red
    // one.
    image = paintOnWhite(*rect, 240, 240);
    EXPECT_EQ(image.pixelColor(40, 10), kBlue);
    EXPECT_EQ(image.pixelColor(72, 10), kRed);

    // Zoomed, through the paint's own fill.
    rect->setApplyTransformAll(false);
    rect->translate(-32, 0);
    // Device pixels are halved to get page positions: (80, 20) samples (40, 10), and (140, 140)
    // samples (70, 70), which is (6, 6) of the next tile.
    image = paintOnWhite(*rect, 240, 240, QTransform::fromScale(2, 2));
    EXPECT_EQ(image.pixelColor(20, 20), kBlue);
    EXPECT_EQ(image.pixelColor(80, 20), kRed);
    EXPECT_EQ(image.pixelColor(140, 140), kBlue);
}

TEST(ImagePaintAgent, MissingFilePaintsNothing)
{
    QTemporaryDir dir;
    const ImagePaintAgent paint(dir.filePath(QStringLiteral("missing.png")));
    EXPECT_EQ(paint.getPaint().style(), Qt::NoBrush);
    // A failed load leaves the anchor at the same 2 by 2 rectangle as a paint that has built
    // nothing.
    EXPECT_EQ(paint.getAnchorRect(), QRectF(0, 0, 2, 2));
    const QImage image = fillOnWhite(paint, rectPath(0, 0, 20, 20), 20, 20);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(ImagePaintAgent(QString()).getPaint().style(), Qt::NoBrush);
}

TEST(ImagePaintAgent, MadeByTheRegistryAndTheImageElement)
{
    const PaintAgentGeneratorPtr generator = PaintAgentFactory::getGenerator(QStringLiteral("Texture"));
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->getKind(), QStringLiteral("Texture"));
    // The registry hands out one generator for the kind, not a new one for each lookup.
    EXPECT_EQ(PaintAgentFactory::getGenerator(QStringLiteral("Texture")), generator);

    const ImagePaintParam record(QStringLiteral("wood.png"), QTransform::fromScale(2, 2), 0.5f);
    const PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(record);
    const auto *texture = dynamic_cast<const ImagePaintAgent *>(paint.get());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getImageFile(), QStringLiteral("wood.png"));
    // A record of another kind is refused with an exception, so callers get no null paint to check
    // for.
    EXPECT_THROW(generator->createPaintAgent(ColorPaintParam(kRed)), StellarcException);

    QTemporaryDir dir;
    const QString file = savePng(dir, QStringLiteral("quadrants.png"), quadrantTexture());
    const XImage element(file);
    const PaintAgentPtr first = element.createTexture();
    const PaintAgentPtr second = element.createTexture();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getKind(), QStringLiteral("Texture"));
    // Each call makes a separate agent with its own id, yet the two are equal because they name
    // the same file.
    EXPECT_NE(first, second);
    EXPECT_NE(first->getId(), second->getId());
    EXPECT_TRUE(first->equals(*second));
    EXPECT_EQ(static_cast<const ImagePaintAgent &>(*first).getImageFile(), element.getImageRef());
}
