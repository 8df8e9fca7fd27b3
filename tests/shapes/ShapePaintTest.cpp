// Painting of shape elements on a white 300 x 150 image: fills, outlines,
// opacities in both painting variants, stroke control, background fills,
// winding rules and filters.
#include "filter/FilterDefinition.h"
#include "filter/OffsetParam.h"
#include "paint/PaintAgentFactory.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// The background is opaque white, so an untouched pixel reads exactly qRgb(255, 255, 255) and
// whole images can be compared with a new one.
QImage whiteImage()
{
    QImage image(300, 150, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// The image after painting on it under transform, antialiased as the canvas
// paints.
QImage painted(const std::function<void(QPainter &)> &paint, const QTransform &transform = QTransform())
{
    QImage image = whiteImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    paint(painter);
    // The painter is ended before the image is handed out, so that nothing is still drawing on it
    // when the caller reads it.
    painter.end();
    return image;
}

QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y);
}

std::shared_ptr<XShape> redRectangle()
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(10, 10, 100, 50));
    shape->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(Qt::red));
    shape->setStrokePaint(PaintAgentFactory::createDefaultPaintAgent(Qt::black));
    shape->setLineStyle(StrokeFactory::createStroke(BasicStrokeParam(3)));
    return shape;
}

// No fill paint is set, so only the default outline is drawn and the stroke control is the one
// thing that differs between two such shapes.
std::shared_ptr<XShape> outlinedRectangle(int strokeControl)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(10, 10, 100, 50));
    shape->setStrokeControl(strokeControl);
    return shape;
}

// The ways of painting a shape: the full painting, and its content with and
// without the opacity flag.
const struct {
    const char *name;
    std::function<void(XShape &, QPainter &)> paint;
} kPaintings[] = {
    {"paint", [](XShape &s, QPainter &g) { s.paint(g); }},
    {"paintContent(false)", [](XShape &s, QPainter &g) { s.paintContent(g, false); }},
    {"paintContent(true)", [](XShape &s, QPainter &g) { s.paintContent(g, true); }},
};

// An offset by nothing: it passes its input through.
class AnyPrimitive : public OffsetParam
{
};

// Half coverage of black on white gives about 127. The range leaves room for rounding in the
// rasteriser, and equal channels rule out any colour.
bool isGrey(QRgb c, int low, int high)
{
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= low && qRed(c) <= high;
}

} // namespace

TEST(ShapePaint, FillInsideOutlineOnTheEdgeNothingOutside)
{
    for (const auto &p : kPaintings) {
        // Each way of painting gets its own shape, but both scales use the same one, so a
        // rendering kept from scale 1 must not show up at scale 2.
        auto shape = redRectangle();
        for (const QTransform &t : {QTransform(), QTransform::fromScale(2, 2)}) {
            const double k = t.m11();
            const QImage image = painted([&](QPainter &g) { p.paint(*shape, g); }, t);
            EXPECT_EQ(at(image, 60 * k, 35 * k), qRgb(255, 0, 0)) << p.name << " scale " << k;
            EXPECT_EQ(at(image, 10 * k, 35 * k), qRgb(0, 0, 0)) << p.name << " scale " << k;
            // Column 150 doubled would be 300, just past the last column 299. Column 240 is x =
            // 120 at scale 2, which is still right of the edge at 110.
            EXPECT_EQ(at(image, k == 1 ? 150 : 240, 35 * k), qRgb(255, 255, 255)) << p.name << " scale " << k;
        }
    }
}

TEST(ShapePaint, FillOpacityInBothVariants)
{
    // Red over white leaves green and blue at 255 * (1 - opacity): 127.5 for 0.5 and about 253.7
    // for 0.005. At 0.995 the formula would give about 1, so the expected 0 shows that the value
    // is treated as fully opaque.
    const struct {
        float opacity;
        int low, high; // green and blue of the filled pixel
    } cases[] = {
        {0.5f, 125, 129},
        {0.0f, 255, 255},   // nothing at all
        {0.005f, 253, 255}, // nearly nothing, never opaque
        {0.995f, 0, 0},     // counts as opaque
    };
    for (const auto &c : cases) {
        for (const auto &p : kPaintings) {
            for (const QTransform &t : {QTransform(), QTransform::fromScale(2, 2)}) {
                // A new shape for every combination keeps one painting from leaving anything
                // behind for the next.
                auto shape = redRectangle();
                shape->setFillOpacity(c.opacity);
                const double k = t.m11();
                const QImage image = painted([&](QPainter &g) { p.paint(*shape, g); }, t);
                const QRgb px = at(image, 60 * k, 35 * k);
                // Red and white both have a full red channel, so this one stays at 255 for every
                // opacity. Only green and blue tell how much was covered.
                EXPECT_EQ(qRed(px), 255) << p.name << " " << c.opacity << " scale " << k;
                EXPECT_GE(qGreen(px), c.low) << p.name << " " << c.opacity << " scale " << k;
                EXPECT_LE(qGreen(px), c.high) << p.name << " " << c.opacity << " scale " << k;
                EXPECT_EQ(qGreen(px), qBlue(px)) << p.name << " " << c.opacity << " scale " << k;
            }
        }
    }
}

TEST(ShapePaint, NothingAtZeroOpacities)
{
    for (const auto &p : kPaintings) {
        auto shape = redRectangle();
        shape->setFillOpacity(0);
        shape->setStrokeOpacity(0);
        const QImage image = painted([&](QPainter &g) { p.paint(*shape, g); });
        // The whole image is compared, so even a faint antialiased edge pixel would be noticed.
        EXPECT_EQ(image, whiteImage()) << p.name;
    }
}

TEST(ShapePaint, NormalisedOutlinesCoverOneRowPreciseOnesTwoHalfRows)
{
    for (const auto &p : kPaintings) {
        const QImage crisp = painted([&](QPainter &g) { p.paint(*outlinedRectangle(0), g); });
        // The upper edge at y = 10 with width 1 is shifted to cover 10 to 11, which is exactly row
        // 10. Rows 9 and 11 must then stay untouched.
        EXPECT_EQ(at(crisp, 60, 10), qRgb(0, 0, 0)) << p.name;
        EXPECT_EQ(at(crisp, 60, 9), qRgb(255, 255, 255)) << p.name;
        EXPECT_EQ(at(crisp, 60, 11), qRgb(255, 255, 255)) << p.name;

        const QImage precise = painted([&](QPainter &g) { p.paint(*outlinedRectangle(2), g); });
        // Without the shift the stroke covers 9.5 to 10.5, half of row 9 and half of row 10, so
        // both turn mid-grey.
        EXPECT_TRUE(isGrey(at(precise, 60, 9), 110, 145)) << p.name << " " << std::hex << at(precise, 60, 9);
        EXPECT_TRUE(isGrey(at(precise, 60, 10), 110, 145)) << p.name << " " << std::hex << at(precise, 60, 10);
    }
    // Zoomed, the normalised outline is two device pixels wide about the
    // centre of device row 20.
    const QImage zoomed =
        painted([&](QPainter &g) { outlinedRectangle(0)->paint(g); }, QTransform::fromScale(2, 2));
    // The zoomed stroke is centred on 20.5 and covers 19.5 to 21.5: half of row 19, all of row 20
    // and half of row 21. The shift is thus half a device pixel. Half a page unit would move the
    // centre to 21 and fill rows 20 and 21 completely.
    EXPECT_EQ(at(zoomed, 120, 18), qRgb(255, 255, 255));
    EXPECT_TRUE(isGrey(at(zoomed, 120, 19), 110, 145)) << std::hex << at(zoomed, 120, 19);
    EXPECT_EQ(at(zoomed, 120, 20), qRgb(0, 0, 0));
    EXPECT_TRUE(isGrey(at(zoomed, 120, 21), 110, 145)) << std::hex << at(zoomed, 120, 21);
    EXPECT_EQ(at(zoomed, 120, 22), qRgb(255, 255, 255));
}

TEST(ShapePaint, TransformAppliedToAllScalesTheStroke)
{
    for (const bool all : {false, true}) {
        auto shape = outlinedRectangle(0);
        // Scaled by 2, this is a rectangle of 100 x 50 starting at (20, 20).
        shape->setShape(ShapeBuilder::rectangle(10, 10, 50, 25));
        shape->setTransform(QTransform::fromScale(2, 2));
        shape->setApplyTransformAll(all);
        const QImage image = painted([&](QPainter &g) { shape->paintContent(g, false); });
        // The top edge lies on page row 20.
        EXPECT_EQ(at(image, 60, 20), qRgb(0, 0, 0)) << all;
        // With the stroke left out of the transform it is one unit wide and ends at 21, so row 21
        // is white. With the stroke scaled too it is two wide and shifted by a whole unit,
        // covering 20 to 22, so row 21 is painted.
        EXPECT_EQ(at(image, 60, 21) == qRgb(255, 255, 255), !all) << all;
    }
}

TEST(ShapePaint, BackgroundFillCoversTheHitBounds)
{
    auto shape = outlinedRectangle(0);
    shape->setBackgroundFill(Qt::green);
    // The pixels below are chosen from this rectangle, so the test stops if it differs. It covers
    // columns 9 to 110 and rows 9 to 60, which makes 8, 111 and row 61 the first ones outside.
    ASSERT_EQ(shape->getHitBounds(), QRect(9, 9, 102, 52));
    for (const auto &p : kPaintings) {
        const QImage image = painted([&](QPainter &g) { p.paint(*shape, g); });
        EXPECT_EQ(at(image, 60, 35), qRgb(0, 255, 0)) << p.name;
        EXPECT_EQ(at(image, 9, 35), qRgb(0, 255, 0)) << p.name;
        EXPECT_EQ(at(image, 60, 9), qRgb(0, 255, 0)) << p.name;
        EXPECT_EQ(at(image, 60, 61), qRgb(255, 255, 255)) << p.name;
        EXPECT_EQ(at(image, 8, 35), qRgb(255, 255, 255)) << p.name;
        EXPECT_EQ(at(image, 111, 35), qRgb(255, 255, 255)) << p.name;
        EXPECT_EQ(at(image, 10, 35), qRgb(0, 0, 0)) << p.name; // the outline over it
    }
}

TEST(ShapePaint, WindingRuleDecidesWhetherTheInnerSquareIsFilled)
{
    GeneralPath nested = ShapeBuilder::rectangle(10, 10, 100, 100);
    // The inner square is appended as a subpath of its own, without a connecting line. Both
    // squares run in the same direction, so inside the inner one the winding number is 2: filled
    // under the non-zero rule, a hole under even-odd.
    nested.append(ShapeBuilder::rectangle(40, 40, 40, 40), false);
    auto shape = std::make_shared<XShape>();
    shape->setShape(nested);
    // Without an outline the sampled pixels depend on the fill alone.
    shape->setStrokePaint(nullptr);
    shape->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(Qt::red));
    EXPECT_EQ(at(painted([&](QPainter &g) { shape->paint(g); }), 60, 60), qRgb(255, 0, 0));
    // The rule must reach the transformed shape as well as the plain one, so both are checked
    // before painting.
    shape->setWindingRule(0);
    EXPECT_EQ(shape->getShape().getWindingRule(), 0);
    EXPECT_EQ(shape->getTransformedShape().getWindingRule(), 0);
    EXPECT_EQ(at(painted([&](QPainter &g) { shape->paint(g); }), 60, 60), qRgb(255, 255, 255));
    EXPECT_EQ(at(painted([&](QPainter &g) { shape->paint(g); }), 20, 20), qRgb(255, 0, 0));

    EXPECT_THROW(shape->setWindingRule(2), std::invalid_argument);
    EXPECT_THROW(shape->setWindingRule(-1), std::invalid_argument);
    // A refused value must leave the rule as it was before the call.
    EXPECT_EQ(shape->getShape().getWindingRule(), 0);
}

TEST(ShapePaint, FiltersWithoutPrimitivesPaintNormallyAndWithOnesThroughTheRendering)
{
    auto shape = redRectangle();
    // A filter with no primitives has no effect, so the shape is painted directly, with fill and
    // outline as usual.
    shape->setFilter(std::make_shared<FilterDefinition>());
    const QImage plain = painted([&](QPainter &g) { shape->paint(g); });
    EXPECT_EQ(at(plain, 60, 35), qRgb(255, 0, 0));
    EXPECT_EQ(at(plain, 10, 35), qRgb(0, 0, 0));

    shape->addFilterPrimitive(std::make_shared<AnyPrimitive>());
    ASSERT_TRUE(shape->hasFilterEffect());
    const QImage filtered = painted([&](QPainter &g) { shape->paint(g); });
    // The filter image exists after painting, which shows that the drawing went through it. The
    // primitive passes its input on, so the centre is still red.
    EXPECT_FALSE(shape->getFilterImage().isNull());
    EXPECT_EQ(at(filtered, 60, 35), qRgb(255, 0, 0));
}

TEST(ShapePaint, AClipNarrowsThePaintingAndADisposedShapePaintsNothing)
{
    auto shape = redRectangle();
    // The rectangle spans x from 10 to 110 and the clip ends at 60, so column 50 is painted and
    // column 70 is not.
    shape->setClip(ShapeBuilder::rectangle(0, 0, 60, 150));
    const QImage clipped = painted([&](QPainter &g) { shape->paint(g); });
    EXPECT_EQ(at(clipped, 50, 35), qRgb(255, 0, 0));
    EXPECT_EQ(at(clipped, 70, 35), qRgb(255, 255, 255));

    shape->dispose();
    for (const auto &p : kPaintings)
        EXPECT_EQ(painted([&](QPainter &g) { p.paint(*shape, g); }), whiteImage()) << p.name;
}

TEST(ShapePaint, PainterStateIsLeftAsItWas)
{
    QImage image = whiteImage();
    QPainter g(&image);
    // Opacity, pen, brush and transform are set to unusual values, so a painting that resets them
    // to defaults instead of restoring them is caught.
    g.setOpacity(0.25);
    g.setRenderHint(QPainter::Antialiasing, false);
    const QPen pen(Qt::blue, 7);
    g.setPen(pen);
    g.setBrush(Qt::yellow);
    const QTransform t = QTransform::fromTranslate(3, 4);
    g.setTransform(t);
    auto shape = redRectangle();
    // The background fill and a stroke that follows the transform give the painting more occasions
    // to alter the painter.
    shape->setApplyTransformAll(true);
    shape->setBackgroundFill(Qt::green);
    // One painter serves all three ways in turn, so whatever the first leaves behind is still
    // there for the next.
    for (const auto &p : kPaintings) {
        p.paint(*shape, g);
        EXPECT_EQ(g.opacity(), 0.25) << p.name;
        EXPECT_FALSE(g.testRenderHint(QPainter::Antialiasing)) << p.name;
        EXPECT_EQ(g.pen(), pen) << p.name;
        EXPECT_EQ(g.brush(), QBrush(Qt::yellow)) << p.name;
        EXPECT_EQ(g.transform(), t) << p.name;
        // The painter had no clip beforehand, so one set while painting must be gone again.
        EXPECT_FALSE(g.hasClipping()) << p.name;
    }
}
