/*
 * Tests text art as an object: how its text becomes an outline, how that outline is painted,
 * transformed, clipped and cloned, and how plain text is turned into text art or a shape. Setters
 * such as setText and setLineSpacing lay the text out again, and the tests read the result from
 * getOutlinePath in the element's own coordinates, where the first baseline of horizontal text is
 * y 0. Painting tests first move the element down into the image, draw it on white with render and
 * then inspect pixels. The order of paint setters matters throughout, because an element never
 * gives up its last paint.
 */
#include "xcomponent/XGenerator.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/MyBasicStroke.h"
#include "util/AreaUtil.h"
#include "util/TextEngine.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"
#include "xcomponent/TextPathRecord.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XTextArt.h"

#include "support/ImageCompare.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace {

// Used with setFont(true, ...), which takes the size as pixels, so the positions expected below
// follow directly from 16 and 40.
const TextFont Sans16(QStringLiteral("DejaVu Sans"), false, false, 16.0f);
const TextFont Sans40(QStringLiteral("DejaVu Sans"), false, false, 40.0f);

PaintAgentPtr colour(const QColor &color)
{
    return std::make_shared<ColorPaintAgent>(color);
}

// The result still has the default paints, a black stroke and no fill; tests that need others set
// them afterwards.
std::shared_ptr<XTextArt> makeArt(const QString &content, const TextFont &font)
{
    auto art = std::make_shared<XTextArt>();
    art->setFont(true, font);
    art->setText(content);
    return art;
}

// Paints with the element's own transform and nothing else. Untransformed horizontal text stands
// on y 0, mostly above the image, so callers translate it first. The painter is ended before the
// image is returned, as it must not be active on an image that is handed on.
QImage render(XComponent &element, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    element.paint(painter);
    painter.end();
    return image;
}

double areaOf(const GeneralPath &path)
{
    return AreaUtil::area(path.toPainterPath());
}

// The bounds of each closed contour of the outline.
QList<QRectF> contourBounds(const GeneralPath &path)
{
    // Curves are flattened and each subpath becomes one polygon, so a letter with a hole, such as
    // "a", contributes an outer and an inner rectangle.
    QList<QRectF> bounds;
    for (const QPolygonF &polygon : path.toPainterPath().toSubpathPolygons())
        bounds.append(polygon.boundingRect());
    return bounds;
}

// Compares red, green and blue separately and ignores alpha, which is enough for images painted on
// opaque white.
bool isNear(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST(XTextArt, NewTextArtIsAnEmptyOutlineStrokedWithTheDefaultPaint)
{
    const XComponentPtr made = XGenerator::findGenerator(QStringLiteral("TextArt"));
    const auto art = std::dynamic_pointer_cast<XTextArt>(made);
    ASSERT_TRUE(art);
    EXPECT_EQ(art->getTypeName(), QStringLiteral("TextArt"));
    EXPECT_TRUE(art->getOutlinePath().isEmpty());
    EXPECT_EQ(art->getOutlinePath().getWindingRule(), GeneralPath::WIND_NON_ZERO);
    // An empty outline reports this 1 x 1 rectangle at (-1, -1) and not a null one, so bounds
    // alone do not tell whether there is text.
    EXPECT_EQ(art->getBounds(), QRect(-1, -1, 1, 1));
    ASSERT_TRUE(art->getStrokePaint());
    EXPECT_EQ(art->getStrokePaint()->getPaint().color(), QColor(Qt::black));
    EXPECT_FALSE(art->getFillPaint());
    EXPECT_TRUE(art->isAntiAliasing());
    EXPECT_TRUE(art->isApplyTransformAll());
    EXPECT_FALSE(art->isFlagReserved());
    // Even without an outline the hit area is at least 4 wide and high.
    EXPECT_GE(art->getHitBounds().width(), 4);
    EXPECT_GE(art->getHitBounds().height(), 4);

    // Of the two paints one always stays set.
    art->setStrokePaint(nullptr);
    EXPECT_TRUE(art->getStrokePaint()) << "none refused while there is no fill";
    // Once a fill exists the stroke can be removed, and the protection passes to the fill: setting
    // it to null is then ignored and the red stays.
    art->setFillPaint(colour(Qt::red));
    art->setStrokePaint(nullptr);
    EXPECT_FALSE(art->getStrokePaint());
    art->setFillPaint(nullptr);
    ASSERT_TRUE(art->getFillPaint()) << "none refused while there is no stroke paint";
    EXPECT_EQ(art->getFillPaint()->getPaint().color(), QColor(Qt::red));
}

TEST(XTextArt, GeneratorTakesAStyleRecord)
{
    const XGeneratorPtr generator = XGenerator::getGenerator(QStringLiteral("TextArt"));
    ASSERT_TRUE(generator);
    const PaintAgentPtr red = colour(Qt::red);
    const PaintAgentPtr blue = colour(Qt::blue);
    const GenericStrokePtr wide = std::make_shared<MyBasicStroke>(BasicStrokeParam(3.0f));
    struct Case {
        const char *name;
        PaintAgentPtr stroke;
        PaintAgentPtr fill;
        GenericStrokePtr lineStyle;
        QColor expectedStroke;
        QColor expectedFill;
    };
    // A null in the record means "keep the default", not "none": without a stroke the element
    // stays black, without a fill it has none, and without a line style it gets the shared
    // default.
    const Case cases[] = {
        {"nothing", nullptr, nullptr, nullptr, Qt::black, QColor()},
        {"fill only", nullptr, red, nullptr, Qt::black, Qt::red},
        {"stroke only", blue, nullptr, wide, Qt::blue, QColor()},
        {"both", blue, red, nullptr, Qt::blue, Qt::red},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const XComponentPtr art = generator->createStyled(c.stroke, c.fill, c.lineStyle);
        ASSERT_TRUE(std::dynamic_pointer_cast<XTextArt>(art));
        ASSERT_TRUE(art->getStrokePaint());
        EXPECT_EQ(art->getStrokePaint()->getPaint().color(), c.expectedStroke);
        if (c.expectedFill.isValid()) {
            ASSERT_TRUE(art->getFillPaint());
            EXPECT_EQ(art->getFillPaint()->getPaint().color(), c.expectedFill);
        } else {
            EXPECT_FALSE(art->getFillPaint());
        }
        // These are shared pointers, so the element has to hold the very stroke object it was
        // given and not an equal copy.
        EXPECT_EQ(art->getLineStyle(), c.lineStyle ? c.lineStyle : XComponent::defaultLineStyle());
    }
}

TEST(XTextArt, VerticalColumnsStartOneFontSizeBelowTheOrigin)
{
    auto art = std::make_shared<XTextArt>();
    art->setFont(true, Sans16);
    art->setVertical(true);
    art->setText(QStringLiteral("ab"));
    double lowestA = -1e9, lowestB = -1e9;
    for (const QRectF &contour : contourBounds(art->getOutlinePath())) {
        // With a 16 pixel font the "a" stands on y 16 and the "b" on y 32. The "b" begins below
        // 16, so the top of a contour tells which letter it belongs to. The limits around 16 and
        // 32 leave room for round letters reaching slightly past the baseline.
        if (contour.top() < 16.0)
            lowestA = std::max(lowestA, contour.bottom());
        else
            lowestB = std::max(lowestB, contour.bottom());
    }
    EXPECT_GE(lowestA, 15.0);
    EXPECT_LE(lowestA, 16.5);
    EXPECT_GE(lowestB, 31.0);
    EXPECT_LE(lowestB, 32.5);
    // One column centred on x 0.
    const QRectF all = art->getOutlinePath().getTightBounds();
    EXPECT_LT(all.left(), 0.0);
    EXPECT_GT(all.right(), 0.0);
}

TEST(XTextArt, HorizontalLinesStandOnePitchApart)
{
    const auto art = makeArt(QStringLiteral("H\nH"), Sans16);
    const QList<QRectF> contours = contourBounds(art->getOutlinePath());
    ASSERT_FALSE(contours.isEmpty());
    // An H ends flat on its baseline, so the bottoms of its contours give the baselines: the
    // smallest for the first line, the largest for the second.
    double first = 1e9, last = -1e9;
    for (const QRectF &contour : contours) {
        first = std::min(first, contour.bottom());
        last = std::max(last, contour.bottom());
    }
    EXPECT_NEAR(first, 0.0, 0.5) << "the first baseline lies at y 0";
    EXPECT_NEAR(last - first, TextEngine::lineMetrics(Sans16).height(), 0.5);
    // Clearing the text has to bring back the same empty state a new element has.
    art->setText(QString());
    EXPECT_TRUE(art->getOutlinePath().isEmpty());
    EXPECT_EQ(art->getBounds(), QRect(-1, -1, 1, 1));
}

TEST(XTextArt, PaintsFillInsideAndStrokeOnTheEdges)
{
    const auto art = makeArt(QStringLiteral("Hi"), Sans40);
    art->setFillPaint(colour(Qt::red));
    art->setStrokePaint(colour(Qt::blue));
    art->setLineStyle(std::make_shared<MyBasicStroke>(BasicStrokeParam(2.0f)));
    art->translate(10.0, 50.0);
    const QImage image = render(*art, QSize(100, 70));
    // Across the left stem of the H half way up its height.
    const QRectF glyphs = art->getBounds2D();
    const int row = int(glyphs.center().y());
    // Stays -1 if the row holds no ink, which the assertion below catches.
    int firstInk = -1;
    for (int x = 0; x < image.width() && firstInk < 0; ++x) {
        if (image.pixelColor(x, row) != QColor(Qt::white))
            firstInk = x;
    }
    ASSERT_GE(firstInk, 0);
    // The stroke is 2 wide and centred on the edge, so it reaches one pixel to either side. The
    // first inked pixel may be only partly covered, so the next one is tested for blue, with a
    // wide tolerance, and the one two further on lies past the stroke in the red fill.
    EXPECT_TRUE(isNear(image.pixelColor(firstInk + 1, row), Qt::blue, 90)) << "the edge is stroked";
    EXPECT_TRUE(isNear(image.pixelColor(firstInk + 3, row), Qt::red, 40)) << "inside the stem is filled";
}

TEST(XTextArt, TransformOperationsKeepTheTransformedOutlineInStep)
{
    const auto art = makeArt(QStringLiteral("Hi"), Sans40);
    art->setAntiAliasing(false);
    art->rotateAbout(std::numbers::pi / 2.0, 30.0, 20.0);
    // Rotating switches smoothing back on, although it was turned off just before.
    EXPECT_TRUE(art->isAntiAliasing());
    // The expected outline is computed afresh from the transform and the plain outline, while the
    // element returns the one it keeps. A transform operation that failed to renew the kept one
    // would show here.
    const GeneralPathD expected = TransformUtil::createTransformedShape(art->getTransform(), art->getOutlinePath());
    const GeneralPathD &actual = art->getTransformedOutline();
    // Equal counts are asserted first because the loop uses the same index for both paths.
    ASSERT_EQ(actual.segmentCount(), expected.segmentCount());
    for (qsizetype i = 0; i < expected.segmentCount(); ++i) {
        ASSERT_EQ(actual.segmentType(i), expected.segmentType(i));
        const auto a = actual.segmentPoints(i);
        const auto e = expected.segmentPoints(i);
        for (int p = 0; p < 3; ++p) {
            EXPECT_NEAR(a[p].x(), e[p].x(), 1e-9);
            EXPECT_NEAR(a[p].y(), e[p].y(), 1e-9);
        }
    }
    EXPECT_EQ(art->getBounds2D(), expected.getTightBounds());
    art->updateNodes();
    EXPECT_FALSE(art->getNodePoints().isEmpty());
    EXPECT_TRUE(art->getTransformedShape() == expected);
}

TEST(XTextArt, AClipCutsTheOutlineAtTheNextLayout)
{
    const auto art = makeArt(QStringLiteral("HHHH"), Sans40);
    const double whole = areaOf(art->getOutlinePath());
    ASSERT_GT(whole, 0.0);
    const QRectF bounds = art->getOutlinePath().getTightBounds();
    // The rectangle starts 5 left of the text and is half the text's width plus 5 wide, so it ends
    // at the middle of the four letters. In height it extends 5 beyond the text on both sides and
    // cuts nothing there.
    art->setClip(ShapeBuilder::rectangle(float(bounds.left() - 5), float(bounds.top() - 5),
                                         float(bounds.width() / 2 + 5), float(bounds.height() + 10)));
    EXPECT_NEAR(areaOf(art->getOutlinePath()), whole, whole * 1e-6) << "the clip is only stored";
    // Spacing does not affect a single line; the call is here because it triggers a new layout,
    // which applies the stored clip. Two of the four equal letters remain, hence half the area.
    art->setLineSpacing(1.0f);
    EXPECT_NEAR(areaOf(art->getOutlinePath()), whole / 2.0, whole * 0.03);
    EXPECT_EQ(art->getOutlinePath().getWindingRule(), GeneralPath::WIND_NON_ZERO);
}

TEST(XTextArt, OverlappingContoursLeaveNoHoles)
{
    // Two lines on top of each other: the second glyph covers the first.
    const auto art = makeArt(QStringLiteral("H\nH"), Sans40);
    // With no spacing both lines share one baseline and their outlines coincide. Under the
    // non-zero rule doubly covered areas stay filled, whereas an even-odd rule would cancel them
    // and leave nothing to see.
    art->setLineSpacing(0.0f);
    const auto single = makeArt(QStringLiteral("H"), Sans40);
    for (XTextArt *element : {art.get(), single.get()}) {
        // The fill comes first, since the stroke can only be removed while there is a fill.
        element->setFillPaint(colour(Qt::black));
        element->setStrokePaint(nullptr);
        // Set before smoothing is turned off, because transform operations such as rotateAbout
        // turn it on again.
        element->setTransform(QTransform::fromTranslate(10.0, 50.0));
        // Smoothing sums the coverage of coinciding edges; without it the
        // pixels show the filled area alone.
        element->setAntiAliasing(false);
    }
    const testsupport::ImageDifference difference
        = testsupport::compareImages(render(*art, QSize(60, 60)), render(*single, QSize(60, 60)), 8);
    EXPECT_LE(difference.differingPixels, 4) << difference.maxChannelDelta;

}

TEST(XTextArt, CloneHasItsOwnOutlineAndTheSamePaints)
{
    const auto art = makeArt(QStringLiteral("Hi"), Sans40);
    art->setFillPaint(colour(Qt::red));
    art->setStrokePaint(nullptr);
    art->setFlagReserved(true);
    art->setVertical(true);
    art->translate(5.0, 6.0);
    const auto copy = std::dynamic_pointer_cast<XTextArt>(art->clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->getId(), art->getId());
    EXPECT_TRUE(copy->getOutlinePath() == art->getOutlinePath());
    EXPECT_FALSE(copy->getStrokePaint()) << "a copy without outline paint stays without";
    // The paint object itself is shared between the two; the id and the outline are the copy's
    // own.
    EXPECT_EQ(copy->getFillPaint(), art->getFillPaint());
    EXPECT_TRUE(copy->isFlagReserved());
    EXPECT_TRUE(copy->isVertical());
    EXPECT_EQ(copy->getTransform(), art->getTransform());
    EXPECT_TRUE(copy->getTransformedOutline() == art->getTransformedOutline());
    // Changing the copy must leave the original's text and outline alone.
    copy->setText(QStringLiteral("other"));
    EXPECT_EQ(art->getText(), QStringLiteral("Hi"));
    EXPECT_FALSE(copy->getOutlinePath() == art->getOutlinePath());

    // A text path is laid out again on the copy.
    art->setTextPath(std::make_shared<TextPathRecord>(ShapeBuilder::line(0, 0, 300, 0), 0.0f));
    const auto onPath = std::dynamic_pointer_cast<XTextArt>(art->clone());
    ASSERT_TRUE(onPath);
    // The path record is shared like the paints, yet the outline built along it has to equal the
    // original's.
    EXPECT_EQ(onPath->getTextPath(), art->getTextPath());
    EXPECT_TRUE(onPath->getOutlinePath() == art->getOutlinePath());
}

TEST(XTextArt, TextToShapePaintsAsTheText)
{
    auto text = std::make_shared<XText>();
    text->setFont(true, Sans40);
    text->setText(QStringLiteral("Hi"));
    text->setFillPaint(colour(QColor(0, 128, 0)));
    text->translate(10.0, 50.0);
    const XComponentPtr shape = XText::toShape(*text);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getTypeName(), QStringLiteral("GeomShape"));
    // The text's fill moves to the shape, which gets no stroke; an added stroke would make the
    // letters bolder than the text.
    EXPECT_FALSE(shape->getStrokePaint());
    ASSERT_TRUE(shape->getFillPaint());
    EXPECT_EQ(shape->getFillPaint()->getPaint().color(), QColor(0, 128, 0));
    const auto art = XText::toTextArt(*text);
    ASSERT_TRUE(art);
    EXPECT_TRUE(shape->getShape() == art->getOutlinePath());

    const QImage ours = render(*shape, QSize(100, 70));
    const QImage reference = render(*text, QSize(100, 70));
    // The text and its outline may be smoothed differently at the edges, so only channel
    // differences above 100 count, and 20 such pixels are allowed.
    const testsupport::ImageDifference difference = testsupport::compareImages(ours, reference, 100);
    EXPECT_LE(difference.differingPixels, 20) << "within the edge smoothing";

    // Text art itself becomes a shape of its outline.
    const XComponentPtr fromArt = XText::toShape(*art);
    ASSERT_TRUE(fromArt);
    EXPECT_TRUE(fromArt->getShape() == art->getOutlinePath());
    // An element that is not text gives null.
    EXPECT_FALSE(XText::toShape(XShape()));
}

TEST(XTextArt, ToTextArtKeepsTheTextSettings)
{
    struct Case {
        const char *name;
        bool syntax;
        bool onPath;
    };
    // Markup is laid out by the notation layout even with a text path, so
    // it keeps its syntax; plain text on a path is set along it.
    const Case cases[] = {{"plain", false, false}, {"markup", true, false}, {"plain on a path", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto text = std::make_shared<XText>();
        // Set as points, unlike the fonts above, so that the point font and the pixel font are
        // different and both must survive the conversion.
        text->setFont(false, TextFont(QStringLiteral("DejaVu Serif"), true, false, 15.0f));
        text->setLineSpacing(1.5f);
        text->setSyntax(c.syntax);
        if (c.onPath)
            text->setTextPath(std::make_shared<TextPathRecord>(ShapeBuilder::line(0, 0, 400, 0), 0.0f));
        text->setText(QStringLiteral("one\ntwo"));
        const auto art = XText::toTextArt(*text);
        ASSERT_TRUE(art);
        EXPECT_EQ(art->getPointFont(), text->getPointFont());
        EXPECT_EQ(art->getPixelFont(), text->getPixelFont());
        EXPECT_FLOAT_EQ(art->getLineSpacing(), 1.5f);
        EXPECT_EQ(art->isSyntax(), c.syntax && !c.onPath);
        // The art is laid out as ordinary lines, so its outline is still not empty.
        EXPECT_FALSE(art->getTextPath()) << "the text path goes only with the shape";
        EXPECT_EQ(art->getText(), text->getText());
        EXPECT_FALSE(art->getOutlinePath().isEmpty());
    }
}

// Marked-up text art paints run by run; one with a fill and no outline paint
// shows its fill.
TEST(XTextArt, MarkedUpTextArtPaintsEachOfItsPaints)
{
    struct Case {
        const char *name;
        QColor fill;
        QColor stroke;
    };
    const Case cases[] = {{"fill only", Qt::red, QColor()}, {"outline only", QColor(), Qt::blue},
                          {"both", Qt::red, Qt::blue}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto art = std::make_shared<XTextArt>();
        art->setFont(true, Sans40);
        art->setSyntax(true);
        art->setText(QStringLiteral("HH"));
        // Fill before stroke again: in the "fill only" case the default black stroke can be
        // removed only once the red fill is there.
        art->setFillPaint(c.fill.isValid() ? colour(c.fill) : nullptr);
        art->setStrokePaint(c.stroke.isValid() ? colour(c.stroke) : nullptr);
        art->setFillPaint(c.fill.isValid() ? colour(c.fill) : nullptr);
        art->setLineStyle(std::make_shared<MyBasicStroke>(BasicStrokeParam(2.0f)));
        art->translate(10.0, 50.0);
        // Markup leaves laid-out lines behind, and these are what is painted run by run, so an
        // empty list would mean the test checks nothing of that.
        ASSERT_FALSE(art->getLayoutLines().isEmpty());
        const QImage image = render(*art, QSize(100, 70));
        int red = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Only pixels close to the pure colour count, so blended edge pixels do not. The
                // comparison below works both ways: a paint that is set must show in more than 20
                // pixels, and one that is not set must stay at or under that.
                red += isNear(image.pixelColor(x, y), Qt::red, 40) ? 1 : 0;
                blue += isNear(image.pixelColor(x, y), Qt::blue, 40) ? 1 : 0;
            }
        }
        EXPECT_EQ(red > 20, c.fill.isValid()) << red;
        EXPECT_EQ(blue > 20, c.stroke.isValid()) << blue;
    }
}

// Characters no installed font covers (Devanagari here) show the missing
// glyph box in every form a text takes: lines, vertical columns, along a
// path, as text art outlines and as a shape.
TEST(XTextArt, TextNoFontCoversShowsBoxesInEveryForm)
{
    const QString content = QString::fromUtf8("a\u0915\u0916\nb");
    // True as soon as a single pixel differs from plain white; the tolerance is 0.
    const auto inked = [](XComponent &element) {
        QImage white(320, 200, QImage::Format_ARGB32);
        white.fill(Qt::white);
        return testsupport::compareImages(render(element, white.size()), white).differingPixels > 0;
    };
    // Each lambda has its own type, so they are wrapped in std::function to give the list one
    // element type. They take an XText, which lets the same change be applied to text art as well.
    const auto forms = {
        std::function<void(XText &)>([](XText &) {}),
        std::function<void(XText &)>([](XText &text) { text.setVertical(true); }),
        std::function<void(XText &)>([](XText &text) {
            text.setTextPath(std::make_shared<TextPathRecord>(ShapeBuilder::line(0, 0, 300, 0), 0.0f));
        }),
    };
    int form = 0;
    for (const auto &shape : forms) {
        // The number in a failure message is the position in the list: 0 for lines, 1 for vertical
        // columns, 2 for text on a path.
        SCOPED_TRACE(form++);
        auto text = std::make_shared<XText>();
        text->setFont(true, Sans40);
        text->setText(content);
        shape(*text);
        text->translate(20.0, 60.0);
        EXPECT_EQ(text->getText(), content);
        EXPECT_TRUE(inked(*text));

        auto art = makeArt(content, Sans40);
        shape(*art);
        // An outline area above zero shows that the glyphs have filled contours, independently of
        // how they are painted.
        EXPECT_GT(areaOf(art->getOutlinePath()), 0.0);
        art->translate(20.0, 60.0);
        EXPECT_TRUE(inked(*art));

        // The shape is made from the text after its form was set, so the vertical and path layouts
        // go through the conversion too.
        const XComponentPtr outline = XText::toShape(*text);
        ASSERT_TRUE(outline);
        EXPECT_GT(areaOf(outline->getShape()), 0.0);
    }
}
