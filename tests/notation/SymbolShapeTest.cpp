/*
 * Checks the geometry and painting of symbol shapes, mostly through glyphs stretched to a given
 * height. A glyph gets a fallback font, is fitted to a bottom and a height, and is then read back
 * as path, bearings, bounds and font. The painting tests draw into a white image and search it for
 * pixels of a colour, giving the default brush a different colour from the shape's own so that a
 * mix-up shows. A small subclass that strokes its path covers the shapes that are not filled.
 */
#include "notation/StretchedGlyph.h"
#include "notation/SymbolShape.h"
#include "util/ShapeBuilder.h"
#include "util/TextEngine.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);

// The outline of one character in the font, as the glyph takes it.
QRectF naturalBounds(const TextFont &font, QChar ch)
{
    // Taken at the origin, so the bottom is relative to the baseline and the size is that of the
    // unstretched ink.
    return TextEngine::glyphOutline(font, QString(ch), QPointF()).getTightBounds();
}

// The font is set only as the fallback, so the glyph has none of its own until a fit chooses one.
std::shared_ptr<StretchedGlyph> glyphOf(QChar ch, bool uniform, const TextFont &font = Serif16)
{
    auto glyph = std::make_shared<StretchedGlyph>(uniform, true, ch);
    glyph->setFallbackFont(font);
    return glyph;
}

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Each channel may differ by up to 39, which lets lightly blended edge pixels count while the pure
// colours used here stay apart.
bool near(const QColor &pixel, const QColor &color)
{
    return std::abs(pixel.red() - color.red()) < 40 && std::abs(pixel.green() - color.green()) < 40
           && std::abs(pixel.blue() - color.blue()) < 40;
}

// The smallest rectangle around the pixels close to the colour.
QRect pixelsBounds(const QImage &image, const QColor &color)
{
    // Starts as a null rectangle, so united takes over the first match as it is. Without a match
    // the result stays empty, which the tests use to show that a colour is absent. QRect's right
    // and bottom are the last pixel inside, hence the + 1 where they are compared with real edges.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), color))
                bounds = bounds.united(QRect(x, y, 1, 1));
        }
    }
    return bounds;
}

// A symbol that strokes its path.
class OutlinedShape : public SymbolShape
{
public:
    bool isFilled() const override { return false; }
};

} // namespace

TEST(StretchedGlyph, FitStretchesToTheHeightWithTheBottomAndBearings)
{
    for (const QChar ch : {QChar(u'('), QChar(u'\u2211')}) {
        SCOPED_TRACE(QString(ch).toStdString());
        for (const bool uniform : {false, true}) {
            const std::shared_ptr<StretchedGlyph> glyph = glyphOf(ch, uniform);
            glyph->setX(false, 10.0);
            glyph->setDx(3.0);
            // The arguments after the font are the bottom and the height: the glyph reaches from 5
            // below the baseline to 35 above it.
            glyph->fit(Serif16, 5.0, 40.0);
            const QRectF path = glyph->getPath().getTightBounds();
            EXPECT_NEAR(path.height(), 40.0, 0.5);
            EXPECT_NEAR(path.bottom(), 5.0, 0.1);
            EXPECT_NEAR(path.left(), 0.0, 1e-3);
            // The bearings follow the fitted height, at 0.06 of it: 2.4 for 40 here, and 3 for the
            // 50 of the background test.
            EXPECT_FLOAT_EQ(glyph->getLeftBearing(), 2.4f);
            EXPECT_FLOAT_EQ(glyph->getRightBearing(), 2.4f);
            EXPECT_NEAR(glyph->getXOffset(), 2.4, 1e-6);

            // The logical bounds reach the bearings beyond the path, which
            // starts at the draw origin.
            const QRectF bounds = glyph->bounds2D();
            // The draw origin lies at 10 + 3 + 2.4. The bounds start one bearing to its left, so
            // the bearing cancels out.
            EXPECT_NEAR(bounds.left(), 10.0 + 3.0, 1e-3);
            EXPECT_NEAR(bounds.width(), path.width() + 4.8, 1e-3);
            EXPECT_NEAR(glyph->getRight(true), 10.0 + 3.0 - 2.4 + 2.4 + bounds.width(), 1e-6);
            glyph->propagateExtent(99.0);
            // The two calls differ after an extent has been passed on: false gives the passed
            // value, true the glyph's own right edge.
            EXPECT_EQ(glyph->getRight(false), 99.0);
            EXPECT_NEAR(glyph->getRight(true), bounds.right(), 1e-3);

            // The font grows so that its line covers the glyph.
            ASSERT_TRUE(glyph->getFont());
            const TextMetrics metrics = TextEngine::lineMetrics(Serif16);
            // The glyph stands 40 - 5 = 35 above the baseline. With an ascent of 14 and a descent
            // and leading of 4 together, k would be 39 / 14, about 2.79, and the font size about
            // 44.6.
            const double k = (40.0 - 5.0 + metrics.descent + metrics.leading) / metrics.ascent;
            EXPECT_EQ(glyph->getFont()->family(), Serif16.family());
            EXPECT_NEAR(glyph->getFont()->size(), 16.0 * k, 1e-3);
        }
    }
}

TEST(StretchedGlyph, WidthFollowsATenthOfTheStretchUnlessUniform)
{
    for (const QChar ch : {QChar(u'('), QChar(u'\u2211')}) {
        SCOPED_TRACE(QString(ch).toStdString());
        const QRectF natural = naturalBounds(Serif16, ch);
        // At twice the natural height a uniform glyph doubles its width as well. Otherwise the
        // width takes a tenth of the extra stretch: 1 + 0.1 × (2 - 1) = 1.1.
        const struct
        {
            bool uniform;
            double factor;
        } cases[] = {{false, 1.1}, {true, 2.0}};
        for (const auto &c : cases) {
            const std::shared_ptr<StretchedGlyph> glyph = glyphOf(ch, c.uniform);
            glyph->fit(Serif16, 0.0, 2.0 * natural.height());
            const QRectF path = glyph->getPath().getTightBounds();
            EXPECT_NEAR(path.width(), c.factor * natural.width(), 0.01 * c.factor * natural.width()) << c.uniform;
            EXPECT_NEAR(path.height(), 2.0 * natural.height(), 0.01 * natural.height());
        }
    }
}

TEST(StretchedGlyph, DegenerateFitsLeaveTheGlyphUnstretched)
{
    // A blank glyph has an outline without height: nothing divides by it.
    const std::shared_ptr<StretchedGlyph> blank = glyphOf(u' ', true);
    blank->fit(Serif16, 5.0, 40.0);
    EXPECT_TRUE(blank->getPath().isEmpty());
    EXPECT_TRUE(std::isfinite(blank->bounds2D().width()));
    // The bearing depends on the requested height and not on the outline, so a blank glyph still
    // gets 0.06 × 40 = 2.4.
    EXPECT_NEAR(blank->getXOffset(), 2.4, 1e-6);

    // A font without a size: no outline, no ascent, the font stays.
    const std::shared_ptr<StretchedGlyph> sizeless = glyphOf(u'(', false);
    sizeless->fit(Serif16.withSize(0.0f), 5.0, 40.0);
    ASSERT_TRUE(sizeless->getFont());
    // With an ascent of 0 there is no ratio to grow the font by, so the size stays 0 and does not
    // become infinite or NaN.
    EXPECT_EQ(sizeless->getFont()->size(), 0.0f);
    EXPECT_TRUE(std::isfinite(sizeless->getRight(true)));

    // Heights that are not above 0 or not finite keep the natural size.
    const QRectF natural = naturalBounds(Serif16, u'(');
    // NaN compares false with everything, so it gets past a plain test for "not above 0"; that is
    // why it is listed beside zero and the negative height.
    for (const double h : {0.0, -10.0, double(NAN), double(INFINITY)}) {
        SCOPED_TRACE(h);
        const std::shared_ptr<StretchedGlyph> glyph = glyphOf(u'(', true);
        glyph->fit(Serif16, 5.0, h);
        const QRectF path = glyph->getPath().getTightBounds();
        EXPECT_NEAR(path.height(), natural.height(), 1e-3);
        EXPECT_TRUE(std::isfinite(glyph->bounds2D().width()));
        EXPECT_TRUE(std::isfinite(double(glyph->getFont()->size())));
    }

    // A huge height is capped at a thousand times the natural one.
    const std::shared_ptr<StretchedGlyph> huge = glyphOf(u'(', false);
    huge->fit(Serif16, 0.0, 1.0e12);
    // The tolerance is one natural height, a thousandth of the expected result.
    EXPECT_NEAR(huge->getPath().getTightBounds().height(), StretchedGlyph::MAX_STRETCH * natural.height(),
                natural.height());

    // The natural fit keeps the glyph as the font draws it.
    const std::shared_ptr<StretchedGlyph> plain = glyphOf(u'(', true);
    plain->fitNatural(Serif16);
    const QRectF path = plain->getPath().getTightBounds();
    // Top and bottom stay where the font puts them, since a natural fit has neither a bottom nor a
    // height to meet.
    EXPECT_NEAR(path.height(), natural.height(), 1e-3);
    EXPECT_NEAR(path.bottom(), natural.bottom(), 1e-3);
    EXPECT_NEAR(path.width(), natural.width(), 1e-3);
}

TEST(StretchedGlyph, GlyphFontChoice)
{
    const TextFont serifBoldItalic(u"Liberation Serif"_s, true, true, 13.333f);
    const TextFont serifBold20(u"Liberation Serif"_s, true, false, 20.0f);
    const TextFont lucida(u"Lucida Sans"_s, false, false, 12.0f);
    // In the last row the glyph's own font supplies only the family; bold and the size of 20 come
    // from the requested font.
    const struct
    {
        const char *name;
        QChar ch;
        std::optional<TextFont> glyphFont;
        TextFont requested;
        TextFont chosen;
    } cases[] = {
        {"the font has it", u'(', std::nullopt, serifBoldItalic, serifBoldItalic},
        {"the default family for what the font lacks", u'\u222F', std::nullopt, serifBoldItalic,
         TextFont(u"DejaVu Sans"_s, true, true, 13.333f)},
        {"the glyph's own font in the style and size", u'\u221A', lucida, serifBold20,
         TextFont(u"Lucida Sans"_s, true, false, 20.0f)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StretchedGlyph glyph(true, false, c.ch);
        glyph.setGlyphFont(c.glyphFont);
        // glyphFontFor only answers which font would be used. setFont makes the same choice and
        // stores it, so the glyph may end up with another family than the one passed in.
        EXPECT_EQ(glyph.glyphFontFor(c.requested), c.chosen);
        glyph.setFont(c.requested);
        EXPECT_EQ(glyph.getFont(), c.chosen);
        // No font changes nothing.
        glyph.setFont(std::nullopt);
        EXPECT_EQ(glyph.getFont(), c.chosen);
    }

    // Fitting a glyph without a font chooses one from the fit's font.
    const std::shared_ptr<StretchedGlyph> surface = glyphOf(u'\u222F', true);
    // No setFont came before, so the fit has to choose the font itself, keeping the bold style but
    // changing the family.
    surface->fit(serifBoldItalic, 0.0, 30.0);
    ASSERT_TRUE(surface->getFont());
    EXPECT_EQ(surface->getFont()->family(), u"DejaVu Sans"_s);
    EXPECT_TRUE(surface->getFont()->isBold());
    EXPECT_FALSE(surface->getPath().isEmpty());
}

TEST(SymbolShape, BackgroundFillsTheBoundsWithTheBearings)
{
    const std::shared_ptr<StretchedGlyph> glyph = glyphOf(u'\u2211', false);
    glyph->setX(false, 20.0);
    glyph->setY(false, 70.0);
    glyph->fit(Serif16, 5.0, 50.0);
    glyph->setBackground(QColor(Qt::yellow));
    glyph->setFill(QBrush(Qt::black));

    QImage image = whiteImage(120, 100);
    QPainter painter(&image);
    // Red is only the default fill. The glyph has a black one of its own, so any red pixel would
    // mean that the wrong brush was used.
    glyph->draw(QBrush(Qt::red), QPen(Qt::NoPen), painter);
    painter.end();

    // Yellow reaches the bearings (3 units on each side of the glyph).
    const QRectF bounds = glyph->bounds2D();
    const QRect yellow = pixelsBounds(image, Qt::yellow);
    EXPECT_NEAR(yellow.left(), bounds.left(), 1.0);
    EXPECT_NEAR(yellow.right() + 1, bounds.right(), 1.0);
    EXPECT_NEAR(yellow.top(), bounds.top(), 1.0);
    EXPECT_NEAR(yellow.bottom() + 1, bounds.bottom(), 1.0);
    // The path begins one bearing after the run's position: 20 + 0.06 × 50 = 23.
    const QRectF path = glyph->getPath().getTightBounds().translated(20.0 + 3.0, 70.0);
    // Both samples lie inside the bearings, which are 3 wide, so they meet background and not ink.
    // On the left that is pixel 21, two short of the glyph.
    EXPECT_TRUE(near(image.pixelColor(int(bounds.left() + 1.0), int(bounds.center().y())), Qt::yellow));
    EXPECT_TRUE(near(image.pixelColor(int(bounds.right() - 1.5), int(bounds.center().y())), Qt::yellow));
    // The glyph in the run's fill, not the default one.
    const QRect ink = pixelsBounds(image, Qt::black);
    EXPECT_NEAR(ink.left(), path.left(), 1.0);
    EXPECT_NEAR(ink.bottom() + 1, path.bottom(), 1.0);
    EXPECT_TRUE(pixelsBounds(image, Qt::red).isEmpty());
}

TEST(SymbolShape, OutlinedShapeStrokesInTheFillWithRoundCaps)
{
    auto shape = std::make_shared<OutlinedShape>();
    shape->setPath(ShapeBuilder::line(0.0, 0.0, 60.0, 0.0));
    // The stroke reaches 1.5 to each side of the line. At y = 35 it covers 33.5 to 36.5, so 36.4
    // is inside and 36.6 is not.
    shape->setShapeStroke(SymbolShape::basicStroke(3.0));
    shape->setX(false, 20.0);
    shape->setY(false, 30.0);
    shape->setDy(5.0);
    shape->setFill(QBrush(Qt::red));

    // The outline is the stroke's area at the draw origin (20, 35), with
    // round ends.
    const GeneralPath outline = shape->getOutline();
    EXPECT_TRUE(outline.contains(QPointF(50.0, 36.4)));
    EXPECT_FALSE(outline.contains(QPointF(50.0, 36.6)));
    EXPECT_TRUE(outline.contains(QPointF(18.6, 35.0)));
    // The point is 1.3 away from the line's end in both directions, about 1.84 in all, and so
    // outside a round cap of radius 1.5.
    EXPECT_FALSE(outline.contains(QPointF(18.7, 36.3))) << "a square cap would cover the corner";
    // The bounds come from the path alone; with the caps the width would be 63.
    EXPECT_NEAR(shape->bounds2D().width(), 60.0, 1e-6);

    // A stroke colour on the run changes nothing; neither do the defaults.
    const auto drawn = [&](bool withStrokeColor, bool viaPaint) {
        shape->setStroke(withStrokeColor ? std::optional<QColor>(Qt::blue) : std::nullopt);
        QImage image = whiteImage(100, 60);
        QPainter painter(&image);
        // Without antialiasing each pixel is either red or white, so the stroke's height can be
        // counted exactly.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QPen pen = painter.pen();
        if (viaPaint)
            shape->paint(true, QBrush(Qt::green), QPen(QBrush(Qt::blue), 9.0), painter);
        else
            shape->draw(QBrush(Qt::green), QPen(Qt::NoPen), painter);
        EXPECT_TRUE(painter.transform().isIdentity());
        EXPECT_EQ(painter.pen(), pen);
        painter.end();
        return image;
    };
    const QImage plain = drawn(false, false);
    const QRect red = pixelsBounds(plain, Qt::red);
    EXPECT_EQ(red.height(), 3);
    // The caps extend the line from 20..80 to 18.5..81.5.
    EXPECT_NEAR(red.left(), 18.5, 1.0);
    EXPECT_NEAR(red.right() + 1, 81.5, 1.0);
    EXPECT_TRUE(pixelsBounds(plain, Qt::blue).isEmpty());
    EXPECT_TRUE(pixelsBounds(plain, Qt::green).isEmpty());
    EXPECT_EQ(drawn(true, false), plain);
    // The green fill and the blue pen 9 wide are defaults, and the shape's own fill and stroke
    // override both.
    EXPECT_EQ(drawn(true, true), plain);

    // Without a fill of its own the shape takes the default fill.
    shape->setFill(std::nullopt);
    shape->setStroke(std::nullopt);
    QImage image = whiteImage(100, 60);
    QPainter painter(&image);
    shape->draw(QBrush(Qt::green), QPen(Qt::NoPen), painter);
    painter.end();
    // The area must equal the earlier one exactly, so only the colour may change. A new painter on
    // an image has antialiasing off by default, which matches the drawings above.
    EXPECT_EQ(pixelsBounds(image, Qt::green), red);
}
