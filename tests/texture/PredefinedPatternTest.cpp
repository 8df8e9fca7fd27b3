/*
 * Tests the predefined line patterns in two steps: first the geometry a parameter record
 * generates, then the pixels of the paint made from it. A record turns style, spacing and stroke
 * into a tile rectangle and a shape whose lines overhang the tile by a margin, and the factory
 * turns the record into a paint. That overhang is what lets neighbouring tiles join, so the last
 * test compares the tiled fill with whole tiles drawn over one another.
 */
#include "TextureTestSupport.h"

#include "paint/PaintAgentFactory.h"
#include "paint/PredefinedPatternGeometry.h"
#include "paint/PredefinedXPatternPaintParam.h"
#include "paint/XPatternPaintAgent.h"
#include "stroke/GenericStroke.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

using namespace texturetest;

namespace {

// Null if the factory makes a paint of another class; callers that draw with it assert the result.
std::shared_ptr<XPatternPaintAgent> paintOf(const PredefinedXPatternPaintParam &record)
{
    return std::dynamic_pointer_cast<XPatternPaintAgent>(PaintAgentFactory::createPaintAgent(record));
}

// Bounds of the bare path without any pen width, so the margin can be read from them directly.
QRectF pathBounds(const XComponentPtr &content)
{
    return content->getShape().toPainterPath().boundingRect();
}

// Pixels of `image` inside (0, 0, size, size) that differ from the pixel
// `dx`, `dy` further on.
int periodFaults(const QImage &image, int size, int dx, int dy)
{
    int faults = 0;
    // Stops short of the edge so that the compared pixel stays inside: size 400 with dx 48 lets x
    // run from 0 to 351. The offsets must not be negative.
    for (int y = 0; y + dy < size; ++y)
        for (int x = 0; x + dx < size; ++x)
            if (image.pixel(x, y) != image.pixel(x + dx, y + dy))
                ++faults;
    return faults;
}

} // namespace

TEST(PredefinedPattern, DefaultsAndTileSizes)
{
    const PredefinedXPatternPaintParam record(2);
    EXPECT_EQ(record.getKind(), QStringLiteral("CustomPattern"));
    EXPECT_EQ(record.getSpacing(), 12);
    const BasicStrokeParam &line = record.getLineStyle();
    // Compared bit by bit, since a tolerant float comparison would accept a neighbouring value.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(line.getWidth()), 0x3F2AAAB0u);
    EXPECT_EQ(line.getCap(), GenericStroke::CAP_BUTT);
    EXPECT_EQ(line.getJoin(), GenericStroke::JOIN_MITER);
    EXPECT_FLOAT_EQ(line.getMiterLimit(), 2.0f);
    EXPECT_FALSE(line.getDashArray());
    EXPECT_EQ(PredefinedPatternGeometry::margin(line.getWidth()), 1);

    const XComponentPtr content = record.getContent();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->getTypeName(), QStringLiteral("GeomShape"));
    EXPECT_FALSE(content->getFillPaint());
    ASSERT_TRUE(content->getLineStyle());
    EXPECT_FLOAT_EQ(content->getLineStyle()->getLineWidth(), line.getWidth());

    // The square tiles are whole multiples of the spacing close to 48: 4 * 12 = 48, 5 * 10 = 50, 7
    // * 7 = 49. Styles 6 and 7 use smaller tiles, twice the spacing high. A spacing of 0 or -4
    // gives the same tile as 12.
    const struct {
        int style;
        int spacing;
        QRectF tile;
    } cases[] = {
        {0, 12, QRectF(0, 0, 48, 48)}, {3, 10, QRectF(0, 0, 50, 50)}, {5, 0, QRectF(0, 0, 48, 48)},
        {1, 7, QRectF(0, 0, 49, 49)},  {6, 12, QRectF(0, 0, 12, 24)}, {7, 12, QRectF(0, 0, 16, 24)},
        {7, 5, QRectF(0, 0, 8, 10)},   {9, 12, QRectF(0, 0, 48, 48)}, {-1, -4, QRectF(0, 0, 48, 48)},
    };
    for (const auto &c : cases) {
        const PredefinedXPatternPaintParam r(c.style, c.spacing);
        EXPECT_EQ(r.getAnchorBounds(), c.tile) << c.style << "/" << c.spacing;
        const auto paint = paintOf(r);
        ASSERT_TRUE(paint);
        // The paint must repeat by the same rectangle the record reports, or lines and tiles would
        // drift apart.
        EXPECT_EQ(paint->getBounds(), c.tile);
    }
    // Out of range styles draw style 0.
    const PredefinedXPatternPaintParam nine(9);
    // The style is already replaced in the record itself, not just when drawing.
    EXPECT_EQ(nine.getStyle(), 0);
    EXPECT_EQ(nine.getContent()->getShape().toPainterPath(),
              PredefinedXPatternPaintParam(0).getContent()->getShape().toPainterPath());
}

TEST(PredefinedPattern, SpacingAndStrokeChangesRegenerateTheLines)
{
    PredefinedXPatternPaintParam record(3);
    const XComponentPtr before = record.getContent();
    // The tile is 48 wide, so with a margin of 1 on both sides the lines run from -1 to 49.
    const QRectF lines = pathBounds(before);
    EXPECT_DOUBLE_EQ(lines.left(), -1.0); // the margin
    EXPECT_DOUBLE_EQ(lines.right(), 49.0);

    const auto paint = paintOf(record);
    // Tile and lines change together: five spacings of 10 make 50, and the margin of 1 puts the
    // right end at 51.
    record.setSpacing(10);
    EXPECT_EQ(record.getAnchorBounds(), QRectF(0, 0, 50, 50));
    EXPECT_DOUBLE_EQ(pathBounds(record.getContent()).right(), 51.0);
    // The paint made before keeps its own lines.
    EXPECT_EQ(paint->getContent(), before);
    // A new spacing gives the record a new content and leaves the old shape alone, which the
    // earlier paint still holds.
    EXPECT_DOUBLE_EQ(pathBounds(before).right(), 49.0);

    record.setLineStyle(BasicStrokeParam(5.0f));
    EXPECT_FLOAT_EQ(record.getContent()->getLineStyle()->getLineWidth(), 5.0f);
    EXPECT_DOUBLE_EQ(pathBounds(record.getContent()).right(), 54.0); // margin floor(2.5 + 1.5)

    // Restroking the shape itself: the lines follow when the content is asked for.
    const XComponentPtr content = record.getContent();
    // This goes past the record, which has to notice the new width the next time getContent() is
    // called. The margin becomes floor(4.5 + 1.5) = 6, so the right end moves to 50 + 6 = 56.
    content->setLineStyle(std::make_shared<GenericStroke>(BasicStrokeParam(9.0f)));
    EXPECT_DOUBLE_EQ(pathBounds(record.getContent()).right(), 56.0);

    // A deep copy keeps the values with a content of its own.
    const std::unique_ptr<XPatternPaintParam> copy = record.clone();
    // clone() returns the base type; the cast checks that the copy is still a predefined pattern.
    auto *predefined = dynamic_cast<PredefinedXPatternPaintParam *>(copy.get());
    ASSERT_TRUE(predefined);
    EXPECT_EQ(predefined->getSpacing(), 10);
    // With a shared content, restroking the copy would change the original's lines as well.
    EXPECT_NE(predefined->getContent(), record.getContent());
}

TEST(PredefinedPattern, EveryStyleTilesPeriodicallyAndWithoutSeams)
{
    // Not a multiple of the 48 pixel tile, so cut-off tiles at the right and bottom edges are
    // drawn too.
    const int size = 400;
    const QPainterPath area = rectPath(0, 0, size, size);
    for (int style = 0; style < PredefinedPatternGeometry::STYLE_COUNT; ++style) {
        const PredefinedXPatternPaintParam record(style, 12);
        const auto paint = paintOf(record);
        ASSERT_TRUE(paint);
        const QRectF tile = paint->getBounds();
        // Tile sizes are whole numbers for these styles, so the conversion loses nothing.
        const int tx = int(tile.width());
        const int ty = int(tile.height());

        // Periodic, through the rendered tile (an unscaled canvas) and tile
        // by tile.
        const auto filled = filledRect(0, 0, size, size, paint);
        // The same check runs on both ways of filling: through an element that uses the paint, and
        // through the paint's own fill.
        for (const QImage &image : {paintOnWhite(*filled, size, size), fillOnWhite(*paint, area, size, size)}) {
            EXPECT_EQ(periodFaults(image, size, tx, 0), 0) << "style " << style;
            EXPECT_EQ(periodFaults(image, size, 0, ty), 0) << "style " << style;
        }

        // Seamless: clipped tile by tile, the lines are those of the tiles
        // drawn whole over one another (aliased and at least a pixel wide,
        // so that overdrawing the same line changes nothing).
        PredefinedXPatternPaintParam wide(style, 12, BasicStrokeParam(2.0f));
        const auto widePaint = paintOf(wide);
        const XComponentPtr content = widePaint->getContent();
        // Has to come before the fill below. The paint and the comparison drawing use this one
        // content object, so the setting applies to both images.
        content->setAntiAliasing(false);
        const QImage tiled = fillOnWhite(*widePaint, area, size, size);
        QImage whole(size, size, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            // Clipped as the tiles are, so that the same rasteriser draws.
            painter.setClipRect(0, 0, size, size);
            // Starts one tile before the image and goes one past it, because lines overhang their
            // tile and those of outside neighbours reach into the visible area. With a 48 pixel
            // tile the steps run from -48 to 432.
            for (int y = -ty; y < size + ty; y += ty) {
                for (int x = -tx; x < size + tx; x += tx) {
                    // Saved and restored for each tile, so that the translations do not add up.
                    painter.save();
                    painter.translate(x, y);
                    content->paint(painter);
                    painter.restore();
                }
            }
        }
        int faults = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (tiled.pixel(x, y) != whole.pixel(x, y))
                    ++faults;
        // Allows 20 of the 160000 pixels to differ; a seam along the tile edges would give far
        // more.
        EXPECT_LE(faults, 20) << "style " << style;
        // And something is drawn.
        EXPECT_LT(tiled.pixelColor(0, 0).red() + tiled.pixelColor(6, 6).red() + tiled.pixelColor(0, 6).red()
                      + tiled.pixelColor(6, 0).red() + tiled.pixelColor(3, 3).red() + tiled.pixelColor(8, 4).red(),
                  6 * 255)
            << "style " << style;
    }
}
