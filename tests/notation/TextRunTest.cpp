/*
 * Pins the geometry and the painting of text runs to numbers for Liberation Serif at 16, so that
 * font has to be present. The geometry tests build runs by hand, place them and compare ascents,
 * edges and baselines, alone or gathered in a RunRange. The painting tests take runs from parsed
 * markup, draw them on a white image and count or sample pixels.
 */
#include "notation/NotationLayoutContext.h"
#include "notation/NotationParser.h"
#include "notation/RunMetrics.h"
#include "notation/RunRange.h"
#include "notation/TextRun.h"
#include "util/TextEngine.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Ascent 14.2578, descent 3.4609, leading 0.6797.
const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);
const TextFont SerifBold16(u"Liberation Serif"_s, true, false, 16.0f);
// The metrics are written with four decimals, so comparisons with them need this much room.
constexpr double Near = 1e-3;

// The false given to setX and setY marks the position as not set by the markup, which is what lets
// RunRange::shiftDown move the run later. The font is only a fallback: one set with setFont counts
// first.
TextRunPtr runOf(const QString &text, qreal x = 0.0, qreal y = 0.0, const TextFont &font = Serif16)
{
    auto run = std::make_shared<TextRun>(text);
    run->setFallbackFont(font);
    run->setX(false, x);
    run->setY(false, y);
    return run;
}

// The one run of a group's markup, in the font, at (x, y).
TextRunPtr markupRun(const QString &markup, qreal x, qreal y, const TextFont &font)
{
    // The context dies with this function, but the shared pointer keeps the run alive. The group's
    // run is at index 1 because another run stands before it in the list.
    NotationLayoutContext context(font);
    NotationParser::parse(markup, context);
    TextRunPtr run = context.getRuns().at(1);
    run->setX(false, x);
    run->setY(false, y);
    return run;
}

// Filled with opaque white, so two such images are equal as long as nothing was drawn, which the
// empty run's test relies on.
QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The pixels close to a colour.
int pixelsNear(const QImage &image, const QColor &color)
{
    // Each channel must differ by less than 40, which drops most antialiased edge pixels: for
    // green (0, 200, 0) a red of 39 still counts and 40 does not.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) < 40 && std::abs(pixel.green() - color.green()) < 40
                && std::abs(pixel.blue() - color.blue()) < 40)
                ++count;
        }
    }
    return count;
}

} // namespace

TEST(RunMetrics, RaisedAndLoweredRuns)
{
    const TextRunPtr raised = runOf(u"a"_s);
    // A negative offset raises the run: the ascent grows to 14.2578 + 5 and the descent shrinks to
    // 3.4609 - 5 = -1.5391. Their sum does not change, so the height stays 18.3984.
    raised->setYOffset(-5.0);
    const RunMetrics metrics = RunMetrics::of(Serif16, *raised);
    EXPECT_NEAR(metrics.ascent, 19.2578, Near);
    EXPECT_NEAR(metrics.descent, -1.5391, Near);
    EXPECT_NEAR(metrics.leading, 0.6797, Near);
    EXPECT_NEAR(metrics.height(), 18.3984, Near);
    // The metrics point at the run without owning it, so the run has to outlive them.
    EXPECT_EQ(metrics.run, raised.get());

    // The run's own font counts before the given one.
    const TextRunPtr own = runOf(u"a"_s);
    // Twice the size gives twice the ascent, and the rounding error in the written number doubles
    // with it.
    own->setFont(Serif16.withSize(32.0f));
    EXPECT_NEAR(RunMetrics::of(Serif16, *own).ascent, 2 * 14.2578, 2 * Near);

    // A font without a size measures 0 throughout, nothing divides by it.
    const TextRunPtr sizeless = runOf(u"a"_s);
    sizeless->setYOffset(-5.0);
    const RunMetrics none = RunMetrics::of(Serif16.withSize(0.0f), *sizeless);
    EXPECT_EQ(none.ascent, 5.0);
    // The offset still lifts the ascent to 5, but the descent stays 0 instead of becoming -5.
    EXPECT_EQ(none.descent, 0.0);
    EXPECT_EQ(none.leading, 0.0);
}

TEST(RunRange, MeasuresAndShiftsItsRuns)
{
    const TextRunPtr raised = runOf(u"a"_s, 0.0, 20.0);
    raised->setYOffset(-5.0);
    const TextRunPtr plain = runOf(u"bc"_s, 10.0, 20.0);
    const TextRunPtr placed = runOf(u"d"_s, 30.0, 24.0);
    // True marks the y as set by the markup, so this run must stay where it is when its range is
    // shifted.
    placed->setY(true, 24.0);
    const TextRunList runs = {raised, plain, placed};

    // The end comes before the start and is exclusive: 2, 0 covers the runs at 0 and 1. The
    // largest ascent then comes from the raised run and the largest descent from the plain one.
    RunRange range = RunRange::create(Serif16, 2, 0, runs);
    EXPECT_NEAR(range.getMaxAscent(), 19.2578, Near);
    EXPECT_NEAR(range.getMaxDescent(), 3.4609, Near);
    EXPECT_NEAR(range.getMaxLeading(), 0.6797, Near);
    // The larger of -5 and 0, so a raised run does not show in this value.
    EXPECT_EQ(range.getMaxYOffset(), 0.0);
    EXPECT_DOUBLE_EQ(range.getLastRight(), plain->getRight(true));
    EXPECT_DOUBLE_EQ(range.getMaxRight(), plain->getRight(true));
    EXPECT_DOUBLE_EQ(range.getLastBaseline(), 20.0);
    EXPECT_TRUE(range.contains(plain.get()));
    EXPECT_FALSE(range.contains(placed.get()));

    // A sub-range may reach past the range it is taken from: this one takes in the third run,
    // whose baseline is 24.
    RunRange all = range.subRange(3, 0);
    EXPECT_DOUBLE_EQ(all.getMaxBaseline(), 24.0);
    // A shift this small is dropped, so the runs stay at exactly 20; the shift by 2 below is
    // carried out.
    all.shiftDown(0.05);
    EXPECT_EQ(raised->getY(), 20.0);
    all.shiftDown(2.0);
    EXPECT_EQ(raised->getY(), 22.0);
    EXPECT_EQ(plain->getY(), 22.0);
    EXPECT_EQ(placed->getY(), 24.0) << "a run placed by the markup keeps its y";
    EXPECT_FALSE(raised->isYSet());
    EXPECT_DOUBLE_EQ(all.getLastBaseline(), 24.0);
    EXPECT_NEAR(raised->bounds2D().top(), 22.0 - 5.0 - 14.2578, Near) << "the bounds follow the move";

    // Offsets of a slice only inside the range.
    range.addXOffset(4.0, 2, 1);
    EXPECT_EQ(plain->getXOffset(), 4.0);
    // The end 3 lies beyond this range of two runs, so the whole call does nothing: even the plain
    // run, which is inside, keeps its 4.
    range.addXOffset(4.0, 3, 1);
    EXPECT_EQ(plain->getXOffset(), 4.0);
    EXPECT_EQ(placed->getXOffset(), 0.0);
    // Adds to the offset already there, so -5 becomes -4. The third run is outside the range and
    // keeps 0.
    range.addYOffsetAll(1.0);
    EXPECT_EQ(raised->getYOffset(), -4.0);
    EXPECT_EQ(placed->getYOffset(), 0.0);

    EXPECT_EQ(range.boundsUnion(2, 0), raised->bounds2D().united(plain->bounds2D()));
    // Bounds outside the list are cut to it.
    EXPECT_EQ(RunRange::create(Serif16, 9, -3, runs).getMaxAscent(), RunRange::create(Serif16, 3, 0, runs).getMaxAscent());
    // An emptied range answers with its starting value, not with the last measured one.
    range.clear();
    EXPECT_FALSE(range.contains(plain.get()));
    EXPECT_EQ(range.getMaxAscent(), RunRange::START_ASCENT);
}

TEST(RunRange, ShiftsTheLastLineOfASplitRun)
{
    const TextRunPtr split = runOf(u"a\nb"_s, 0.0, 10.0);
    split->setLines({10.0, 30.0}, {0.0, 0.0}, {u"a"_s, u"b"_s});
    RunRange range = RunRange::create(Serif16, 1, 0, {split});
    // Only the last line moves: the line positions go from 10 and 30 to 10 and 33, while the run's
    // own y goes from 10 to 13. The baseline is that of the last line.
    range.shiftDown(3.0);
    EXPECT_EQ(split->getY(), 13.0);
    EXPECT_EQ(split->getLineYs(), (QList<qreal>{10.0, 33.0}));
    EXPECT_EQ(split->baselineY(), 33.0);
}

TEST(TextRun, BoundsAndRightEdge)
{
    // An empty run is as tall as a line of letters.
    const QRectF empty = runOf(QString(), 0.0, 0.0)->bounds2D();
    // The height is ascent, descent and leading together, 14.2578 + 3.4609 + 0.6797, and the top
    // lies one ascent above the baseline at 0.
    EXPECT_NEAR(empty.height(), 18.3984, Near);
    EXPECT_EQ(empty.width(), 0.0);
    EXPECT_NEAR(empty.top(), -14.2578, Near);

    // The parts add up: the left edge is 10 + 3 + 2 = 15 and the text is drawn at 40 + 1 - 2 = 39.
    // The baseline asked for below is 41, as it leaves the y offset out.
    const TextRunPtr ab = runOf(u"ab"_s, 10.0, 40.0);
    ab->setXOffset(3.0);
    ab->setDx(2.0);
    ab->setDy(1.0);
    ab->setYOffset(-2.0);
    EXPECT_NEAR(ab->getRight(true), 15.0 + 15.1016, Near);
    const QRectF box = ab->bounds2D();
    EXPECT_NEAR(box.left(), 15.0, Near);
    EXPECT_NEAR(box.top(), 39.0 - 14.2578, Near);
    const QRectF path = ab->getBounds().getBounds2D();
    EXPECT_NEAR(path.left(), box.left(), 1e-4);
    EXPECT_NEAR(path.bottom(), box.bottom(), 1e-4);
    EXPECT_EQ(ab->baselineY(), 41.0);

    // The extent reaches back along the chain; the actual edge stays.
    const TextRunPtr b = runOf(u"b"_s, 40.0, 40.0);
    const TextRunPtr c = runOf(u"c"_s, 60.0, 40.0);
    b->setPrev(ab.get());
    c->setPrev(b.get());
    // The previous runs are plain pointers, so all three runs have to stay alive during the walk.
    // Starting at the last one, 80 reaches c, b and ab.
    c->propagateExtent(80.0);
    for (const TextRunPtr &run : {ab, b, c}) {
        EXPECT_TRUE(run->isExtentCached());
        // With false the shared extent is returned, with true the run's own right edge.
        EXPECT_EQ(run->getRight(false), 80.0);
    }
    EXPECT_NEAR(ab->getRight(true), 15.0 + 15.1016, Near);
    b->propagateExtent(50.0);
    EXPECT_EQ(ab->getRight(false), 80.0) << "a smaller extent changes nothing";
    c->propagateExtent(90.0);
    EXPECT_EQ(ab->getRight(false), 90.0);
    // A chain that runs into itself still ends.
    ab->setPrev(c.get());
    // From ab the links now lead to c, to b and back to ab, so a walk that only looked for a null
    // link would not end.
    ab->propagateExtent(95.0);
    EXPECT_EQ(c->getRight(false), 95.0);
}

TEST(TextRun, SplitRunsDrawEachLineAtItsPosition)
{
    const TextRunPtr run = runOf(u"ab\nmmm"_s, 5.0, 20.0);
    run->setXOffset(1.0);
    // Deliberately large: the lines of a split run carry their own x, so dx must show up in
    // neither edge below, while the x offset of 1 does.
    run->setDx(100.0);
    run->setDy(2.0);
    run->setLines({20.0, 40.0}, {5.0, 0.0}, {u"ab"_s, u"mmm"_s});
    // Five path segments for each of the two rectangles.
    EXPECT_EQ(run->getBounds().segmentCount(), 10) << "one rectangle a line";
    const qreal mmm = TextEngine::advance(Serif16, u"mmm"_s);
    EXPECT_NEAR(run->getRight(true), 0.0 + 1.0 + mmm, 1e-9);
    // The last line's y plus dy, 40 + 2.
    EXPECT_EQ(run->baselineY(), 42.0);
    const QRectF box = run->bounds2D();
    // The leftmost line counts: "mmm" starts at 0 + 1 and "ab" at 5 + 1.
    EXPECT_NEAR(box.left(), 1.0, Near);
    EXPECT_NEAR(box.top(), 22.0 - 14.2578, Near);
    EXPECT_NEAR(box.bottom(), 42.0 + 3.4609 + 0.6797, Near);
    const QRectF ink = run->getOutline().getBounds2D();
    EXPECT_TRUE(box.contains(ink)) << "the glyphs lie within the line boxes";
    // The first line's baseline is at 22, so ink below 40 can only come from the second line.
    EXPECT_GT(ink.bottom(), 40.0);
    EXPECT_FALSE(run->endsWithLineBreak());
    // Only a break at the very end counts, not the one inside the text above, and a carriage
    // return is one as well.
    EXPECT_TRUE(runOf(u"a\r"_s)->endsWithLineBreak());
}

TEST(TextRun, DecorationLines)
{
    const TextMetrics metrics = TextEngine::lineMetrics(Serif16);
    const qreal t = metrics.underlineThickness;
    // With a thickness of 0 several positions below would agree whatever factor was applied to it,
    // so the test stops unless the font gives a plausible value.
    ASSERT_GT(t, 0.3);
    ASSERT_LT(t, 2.0);
    const qreal advance = TextEngine::advance(Serif16, u"ab"_s);

    const TextRunPtr under = runOf(u"ab"_s, 10.0, 50.0);
    under->setUnderline(true);
    const QRectF line = under->getDecorationPath().getBounds2D();
    EXPECT_NEAR(line.top(), 50.0 + 2.0703, Near);
    // The path is a bare line without height; its thickness comes from the stroke.
    EXPECT_EQ(line.height(), 0.0);
    EXPECT_NEAR(line.left(), 10.0, 1e-5);
    EXPECT_NEAR(line.width(), advance, 1e-5);
    const QPen plainStroke = under->getDecorationStroke();
    EXPECT_NEAR(plainStroke.widthF(), t / 2.0 + 0.25, 1e-9);
    EXPECT_EQ(plainStroke.capStyle(), Qt::FlatCap);
    EXPECT_EQ(plainStroke.joinStyle(), Qt::BevelJoin);
    // A cosmetic pen would keep its width when the painter is scaled, and the line would no longer
    // fit the text.
    EXPECT_FALSE(plainStroke.isCosmetic());
    // The outline holds the stroked line: butt caps end it at the text's
    // ends.
    const QRectF outline = under->getOutline().getBounds2D();
    EXPECT_NEAR(outline.bottom(), 50.0 + 2.0703 + plainStroke.widthF() / 2.0, Near);
    EXPECT_GE(outline.left(), 10.0 - 1e-4);

    const TextRunPtr bold = runOf(u"ab"_s, 10.0, 50.0, SerifBold16);
    bold->setUnderline(true);
    // A bold font uses the full thickness t, not t / 2 + 0.25 as the regular one does.
    EXPECT_NEAR(bold->getDecorationStroke().widthF(), TextEngine::lineMetrics(SerifBold16).underlineThickness, 1e-9);

    const TextRunPtr over = runOf(u"ab"_s, 10.0, 50.0);
    over->setOverline(true);
    // The overline hangs 1.5 thicknesses below the top of the ascent. The line through the text
    // lies halfway between this height and that of the underline.
    EXPECT_NEAR(over->getDecorationPath().getBounds2D().top(), 50.0 + 1.5 * t - metrics.ascent, Near);
    const TextRunPtr through = runOf(u"ab"_s, 10.0, 50.0);
    through->setLineThrough(true);
    EXPECT_NEAR(through->getDecorationPath().getBounds2D().top(),
                50.0 + (2.0703 + 1.5 * t - metrics.ascent) / 2.0, Near);

    // Switched off again: no lines, and a link then stays without one.
    under->setUnderline(false);
    EXPECT_TRUE(under->getDecorationPath().isEmpty());
    under->setHref(u"u"_s);
    EXPECT_FALSE(under->isUnderline());
    // A run without any decoration still answers with a stroke, of width 1.5.
    EXPECT_EQ(runOf(u"ab"_s)->getDecorationStroke().widthF(), 1.5);
}

// "fg=none": drawn as text the run takes the default fill; drawn as an
// outline with a stroke it is not filled.
TEST(TextRun, UnfilledRunDrawnAsTextAndAsOutline)
{
    // Large enough that the stem of the "l" is several pixels wide and its inside can be sampled
    // apart from the edges.
    const TextFont large = Serif16.withSize(120.0f);
    const TextRunPtr run = markupRun(u"{$fg=none$l}"_s, 40.0, 130.0, large);
    ASSERT_TRUE(run->isNoFill());
    const QRectF ink = run->getOutline().getBounds2D();
    // A point inside the stem: the middle of the ink, two fifths of its height above the baseline
    // at 130.
    const QPoint stem(int(ink.center().x()), int(130.0 - 0.4 * ink.height()));
    const QColor green(0, 200, 0);
    const QPen black(QBrush(Qt::black), 3.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);

    QImage asText = whiteImage(160, 160);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&asText);
        painter.setPen(Qt::black);
        run->draw(QBrush(green), QPen(Qt::NoPen), painter);
        EXPECT_EQ(painter.pen().color(), QColor(Qt::black)) << "the painter's state is restored";
    }
    EXPECT_GT(pixelsNear(asText, green), 200);
    // The painter's own black pen must not colour the text; the default fill does.
    EXPECT_EQ(pixelsNear(asText, Qt::black), 0);
    EXPECT_EQ(asText.pixelColor(stem), green);

    QImage asOutline = whiteImage(160, 160);
    {
        QPainter painter(&asOutline);
        run->paint(true, QBrush(green), black, painter);
    }
    EXPECT_GT(pixelsNear(asOutline, Qt::black), 100);
    EXPECT_EQ(pixelsNear(asOutline, green), 0);
    // The stem is white inside, so just its edge was stroked.
    EXPECT_EQ(asOutline.pixelColor(stem), QColor(Qt::white));

    // Drawn with a default stroke, draw outlines too and keeps it unfilled.
    QImage stroked = whiteImage(160, 160);
    {
        QPainter painter(&stroked);
        run->draw(QBrush(green), black, painter);
    }
    EXPECT_EQ(stroked, asOutline);
}

TEST(TextRun, FillsBackgroundsAndDecorationsLinks)
{
    const TextRunPtr run = markupRun(u"{$href=u;bg=#ffff00$mm}"_s, 10.0, 30.0, Serif16.withSize(24.0f));
    QImage image = whiteImage(100, 50);
    {
        QPainter painter(&image);
        run->draw(QBrush(Qt::black), QPen(Qt::NoPen), painter);
    }
    // The brush passed in is black, yet the link is drawn blue and no black pixel is left.
    EXPECT_GT(pixelsNear(image, QColor(0, 0, 255)), 50);
    EXPECT_EQ(pixelsNear(image, Qt::black), 0);
    const QRectF box = run->bounds2D();
    // One pixel inside the corner shows the background; two pixels past the right edge is white
    // again, so the background ends with the box.
    EXPECT_EQ(image.pixelColor(int(box.left()) + 1, int(box.top()) + 1), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(int(box.right()) + 2, int(box.top()) + 1), QColor(Qt::white));
    // The underline runs below the baseline under both letters ("mm" has
    // no descender).
    const qreal descent = TextEngine::lineMetrics(Serif16.withSize(24.0f)).descent;
    int underlined = 0;
    for (int x = int(box.left()) + 1; x < int(box.right()) - 1; ++x) {
        bool blue = false;
        // Looks at the rows just below the baseline at 30. On yellow, blue minus red is -255 and
        // on full blue 255, so a difference over 60 needs the line to cover a little more than
        // three fifths of the pixel.
        for (int y = 31; y < int(30.0 + descent); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            blue = blue || pixel.blue() - pixel.red() > 60;
        }
        underlined += blue ? 1 : 0;
    }
    // The loop leaves out a column or so at either end, and a few more may be missed through
    // antialiasing.
    EXPECT_GE(underlined, int(box.width()) - 4);

    // An empty run draws nothing, not even its background.
    const TextRunPtr empty = markupRun(u"{$bg=#ffff00$}"_s, 10.0, 30.0, Serif16);
    QImage blank = whiteImage(100, 50);
    {
        QPainter painter(&blank);
        empty->draw(QBrush(Qt::black), QPen(Qt::NoPen), painter);
    }
    EXPECT_EQ(blank, whiteImage(100, 50));
}
