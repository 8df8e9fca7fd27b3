/*
 * Tests the boxes that draw a shape around or over their content, such as accents and frames, and
 * the spacer behind a list label. Markup is parsed and laid out, the shape is found in the
 * resulting runs by its type, and its drawn path is compared with the bounds of the content. The
 * helpers return plain pointers into the run list, so the list has to live as long as they are
 * used. The closing test lays out with a font of size 0, where scaling could divide by zero.
 */
#include "notation/AccentBox.h"
#include "notation/AccentGlyph.h"
#include "notation/BoxFrame.h"
#include "notation/CircleFrame.h"
#include "notation/LabelSpacer.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationLayout.h"
#include "notation/NotationLayoutContext.h"
#include "notation/NotationParseState.h"
#include "notation/RunRange.h"
#include "notation/WrappingBox.h"
#include "util/TextEngine.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);

// Parsing alone does not place the runs, so layoutLines has to follow before any position is read.
// The returned list shares ownership of the runs, which therefore outlive the local context.
TextRunList laidOut(const QString &markup)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(markup, context);
    return NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
}

// Gives the first run of the type and null if there is none, which is why the tests assert the
// pointer before using it.
template <typename Shape>
const Shape *shapeOf(const TextRunList &runs)
{
    for (const TextRunPtr &run : runs) {
        if (const auto *shape = dynamic_cast<const Shape *>(run.get()))
            return shape;
    }
    return nullptr;
}

// The whole text has to match, and the first such run wins, so the markup in a test should not
// repeat a text it looks for.
const TextRun *runOf(const TextRunList &runs, const QString &text)
{
    for (const TextRunPtr &run : runs) {
        if (run->getText() == text)
            return run.get();
    }
    return nullptr;
}

// A shape's path is relative to this point: the position plus the offset and the shift of the run
// in each direction.
QPointF originOf(const TextRun &run)
{
    return {run.getX() + run.getXOffset() + run.getDx(), run.getY() + run.getYOffset() + run.getDy()};
}

// The path's own bounds where it is drawn.
QRectF inkOf(const SymbolShape &shape)
{
    return shape.getPath().getTightBounds().translated(originOf(shape));
}

// Each text must be that of a run in the list, as the result is dereferenced unchecked. The union
// starts from a null rectangle, which QRectF::united ignores, so the origin is not drawn in.
QRectF contentBounds(const TextRunList &runs, const QStringList &texts)
{
    QRectF united;
    for (const QString &text : texts)
        united = united.united(runOf(runs, text)->bounds2D());
    return united;
}

void expectRect(const QRectF &actual, const QRectF &expected, double tolerance = 1e-3)
{
    EXPECT_NEAR(actual.left(), expected.left(), tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

} // namespace

TEST(AccentBox, SelectsTheAccentOfItsKeyword)
{
    const NotationBoxRegistry &registry = NotationBoxRegistry::getInstance();
    const std::pair<QString, char32_t> rows[] = {
        {u"dot"_s, U'\u2024'},   {u"ddot"_s, U'\u2025'}, {u"dddot"_s, U'\u2026'},
        {u"vec"_s, U'\u2192'},   {u"harp"_s, U'\u21C0'}, {u"tilde"_s, U'~'},
        {u"hat"_s, U'^'},        {u"gaccent"_s, U'`'},   {u"bar"_s, U'_'},
    };
    for (const auto &[keyword, accent] : rows) {
        SCOPED_TRACE(keyword.toStdString());
        // The cast gives null both for a keyword that is not registered and for one that belongs
        // to another kind of box.
        const auto *box = dynamic_cast<const AccentBox *>(registry.lookup(keyword));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->getAccentChar(), accent);
        // A keyword of no row keeps the box's accent.
        EXPECT_EQ(&box->select(u"nosuch"_s), box);
    }
    // The shared instance carries the accent of "dot".
    EXPECT_EQ(AccentBox::getInstance().getAccentChar(), U'\u2024');
}

TEST(AccentBox, CentresTheAccentOverTheContentAtFourFifthsOfItsAscent)
{
    const TextRunList runs = laidOut(u"\\vec{AB}c"_s);
    const AccentGlyph *accent = shapeOf<AccentGlyph>(runs);
    ASSERT_TRUE(accent);
    const TextRun &content = *runOf(runs, u"AB"_s);
    // A range over the content run alone: its index is the start and the next one the exclusive
    // end. With the accent in the range the ascent would no longer be the content's.
    const RunRange measured = RunRange::create(Serif16, content.getIndex() + 1, content.getIndex(), runs);
    const QRectF ink = inkOf(*accent);
    // y grows downwards, so the accent's lower edge is above the baseline. With an ascent of
    // 14.2578 that is about 11.41.
    EXPECT_NEAR(ink.bottom(), content.getY() - 0.8 * measured.getMaxAscent(), 1e-3);
    EXPECT_NEAR(ink.center().x(), content.bounds2D().center().x(), 0.01);
    EXPECT_TRUE(accent->isFilled());
    // Its font grown to reach over it; what follows follows the content.
    ASSERT_TRUE(accent->getFont());
    EXPECT_GT(accent->getFont()->size(), 16.0f);
    // The "c" is linked to the content and not to the accent, so a wide accent does not push the
    // following text away.
    EXPECT_EQ(runs.last()->getPrev(), &content);
    EXPECT_NEAR(runs.last()->getX(), content.bounds2D().right(), 1e-3);
    EXPECT_TRUE(accent->getEnclosedRuns().isEmpty()) << "let go once built";
}

TEST(AccentBox, DrawsAnAccentTheFontLacksFromTheDefaultFamily)
{
    // The fixture needs accents of both kinds.
    ASSERT_FALSE(TextEngine::canDisplay(Serif16, U'\u21C0'));
    // With one font covering both kinds of accent, just one side of the choice in the loop would
    // be tested.
    ASSERT_TRUE(TextEngine::canDisplay(Serif16, U'^'));
    for (const QString &keyword : AccentBox::keywords()) {
        SCOPED_TRACE(keyword.toStdString());
        const TextRunList runs = laidOut(u"\\%1{x}"_s.arg(keyword));
        const AccentGlyph *accent = shapeOf<AccentGlyph>(runs);
        ASSERT_TRUE(accent);
        // The expected family follows from the same question asked for each accent, so the loop
        // needs no list of which ones the font lacks.
        const bool has = TextEngine::canDisplay(Serif16, accent->getAccentChar());
        EXPECT_EQ(accent->getFont()->family(), has ? Serif16.family() : SymbolShape::defaultFamily());
        EXPECT_FALSE(accent->getPath().isEmpty()) << "drawn from an outline either way";
    }
}

TEST(FrameBoxes, FrameTheirContent)
{
    {
        // Wider than tall: the rectangle padded on either side.
        const TextRunList runs = laidOut(u"\\boxed{abc}d"_s);
        const BoxFrame *frame = shapeOf<BoxFrame>(runs);
        ASSERT_TRUE(frame);
        const QRectF content = contentBounds(runs, {u"abc"_s});
        // The padding is measured in the frame's own font, which has grown past 16, and not in the
        // font of the content. It widens the frame on the left and right but adds nothing to its
        // height.
        const qreal pad = BoxFrame::PAD * frame->getFont()->size();
        expectRect(inkOf(*frame), QRectF(content.left() - pad, content.top(), content.width() + 2 * pad,
                                         content.height()));
        EXPECT_GT(frame->getFont()->size(), 16.0f) << "grown to leave room for the frame";
        // The stroke grows with the font: a size of 32 would give 32 / 32 + 0.5 = 1.5.
        EXPECT_NEAR(frame->getShapeStroke()->widthF(), frame->getFont()->size() / 32.0 + 0.5, 1e-6);
        // What follows follows the frame.
        EXPECT_EQ(runs.last()->getPrev(), frame);
        EXPECT_NEAR(runs.last()->getX(), frame->bounds2D().right(), 1e-3);
    }
    {
        // Taller than wide: a square, the content centred in it.
        const TextRunList runs = laidOut(u"\\boxed{\\frac{{a}{b}}}"_s);
        const BoxFrame *frame = shapeOf<BoxFrame>(runs);
        ASSERT_TRUE(frame);
        const QRectF content = contentBounds(runs, {u"a"_s, u"b"_s});
        const QRectF ink = inkOf(*frame);
        // The square is used for content that is taller than wide, so the test makes sure that the
        // fraction is.
        ASSERT_GT(content.height(), content.width());
        // The width is taken from the content's height and no padding is added; the extra room is
        // shared equally between both sides.
        EXPECT_NEAR(ink.width(), content.height(), 1e-3);
        EXPECT_NEAR(ink.height(), content.height(), 1e-3);
        EXPECT_NEAR(ink.top(), content.top(), 1e-3);
        EXPECT_NEAR(ink.center().x(), content.center().x(), 1e-3);
    }
    {
        // Wider than tall: the ellipse touching the content's four edges.
        const TextRunList runs = laidOut(u"\\circled{abc}"_s);
        const CircleFrame *frame = shapeOf<CircleFrame>(runs);
        ASSERT_TRUE(frame);
        // Unlike the boxed frame, the ellipse has no padding: its bounds are those of the content.
        expectRect(inkOf(*frame), contentBounds(runs, {u"abc"_s}));
        EXPECT_FALSE(frame->isFilled());
        EXPECT_FALSE(frame->paintsBackground());
    }
    {
        // The same fraction in a circle: the width becomes the content's height, so the ellipse
        // turns into a circle around the same centre.
        const TextRunList runs = laidOut(u"\\circled{\\frac{{a}{b}}}"_s);
        const CircleFrame *frame = shapeOf<CircleFrame>(runs);
        ASSERT_TRUE(frame);
        const QRectF content = contentBounds(runs, {u"a"_s, u"b"_s});
        const QRectF ink = inkOf(*frame);
        EXPECT_NEAR(ink.width(), content.height(), 1e-3);
        EXPECT_NEAR(ink.center().x(), content.center().x(), 1e-3);
    }
}

TEST(WrappingBoxes, EmptyContentAddsNothing)
{
    const QStringList plain = notationtest::runLines(laidOut(u"x"_s));
    // Content can be empty in several ways: no braces inside, an inner empty group, or a construct
    // that itself holds nothing. Each must lay out just like the bare "x".
    for (const QString &markup : {u"\\circled{}x"_s, u"\\boxed{{}}x"_s, u"\\vec{\\tspan{}}x"_s, u"\\hat{}x"_s}) {
        SCOPED_TRACE(markup.toStdString());
        EXPECT_EQ(notationtest::runLines(laidOut(markup)), plain);
    }
    NotationParseState state(Serif16);
    // The box meets the closing brace at once. It then has to report 0 and leave the list
    // untouched, without even an empty shape.
    state.tokenizer().setText(u"}"_s);
    TextRunList runs;
    EXPECT_EQ(AccentBox::getInstance().parse(std::nullopt, Serif16, runs, std::nullopt, nullptr, state), 0);
    EXPECT_TRUE(runs.isEmpty());
}

namespace {

// Whether anything but white was drawn.
bool inked(const QImage &image)
{
    // The comparison is exact, so one faint antialiased pixel already counts as drawn.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

} // namespace

TEST(WrappingBoxes, PaintTheirShapes)
{
    for (const QString &markup : {u"\\boxed{abc}"_s, u"\\circled{abc}"_s, u"\\vec{AB}"_s}) {
        SCOPED_TRACE(markup.toStdString());
        const TextRunList runs = laidOut(markup);
        QImage image(120, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            // Shapes lie mostly above the baseline at y = 0, so without the move they would fall
            // outside the image.
            painter.translate(10, 40);
            for (const TextRunPtr &run : runs) {
                // Only the shapes are drawn, because the letters would mark the image on their own
                // and hide a shape that paints nothing.
                if (run->isSymbolShape())
                    run->draw(QBrush(Qt::black), QPen(Qt::black), painter);
            }
        }
        EXPECT_TRUE(inked(image));
    }
}

TEST(LabelSpacer, TakesWhatFollowsToTheIndentOrFivePastTheLabel)
{
    const qreal label = TextEngine::advance(Serif16, u"1."_s);
    // The gap is the larger of 5 and the indent less the label's width: 3 past the label gives 5,
    // 20 gives 20, and an indent 4 short of the label's end also gives 5.
    for (const auto &[indent, gap] : {std::pair{label + 3.0, 5.0}, {label + 20.0, 20.0}, {label - 4.0, 5.0}}) {
        SCOPED_TRACE(indent);
        NotationParseState state(Serif16);
        TextRunList runs;
        auto start = std::make_shared<TextRun>();
        // The runs are chained by hand in place of parsing, each appended with the one before it
        // as its predecessor; the layout places them along these links.
        state.append(runs, start, nullptr, false);
        auto number = std::make_shared<TextRun>(u"1."_s);
        state.append(runs, number, start.get(), false);
        // The spacer is given the label's run, as it has to know where the label ends. After the
        // layout it holds no runs any more.
        auto spacer = std::make_shared<LabelSpacer>(float(indent), TextRunList{number});
        state.append(runs, spacer, number.get(), false);
        auto text = std::make_shared<TextRun>(u"item"_s);
        state.append(runs, text, spacer.get(), false);
        NotationLayoutContext context(Serif16);
        context.setRuns(runs);
        NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
        EXPECT_NEAR(text->getX() - number->bounds2D().right(), gap, 1e-3);
        EXPECT_TRUE(spacer->isSpacer());
        EXPECT_TRUE(spacer->getEnclosedRuns().isEmpty());

        // It draws nothing.
        QImage image(200, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.translate(0, 30);
            // A background that would show at once, so the check covers the fill behind the run as
            // well as the shape.
            spacer->setBackground(QColor(Qt::red));
            spacer->draw(QBrush(Qt::black), QPen(Qt::black), painter);
        }
        EXPECT_FALSE(inked(image));
    }
}

TEST(WrappingBoxes, GrowFontsToCoverTheContentAndKeepAFontWithoutAscent)
{
    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    const TextFont grown = WrappingBox::coveringFont(Serif16, 1.25, 30.0);
    // The new ascent has to cover 30 plus 1.25 descents. With a descent of 3.4609 and an ascent of
    // 14.2578 that is 34.326 * 16 / 14.2578, about 38.52.
    EXPECT_NEAR(grown.size(), (1.25 * letters.descent + 30.0) * 16.0 / letters.ascent, 1e-3);
    EXPECT_EQ(grown.family(), Serif16.family());
    const TextFont nothing = Serif16.withSize(0.0f);
    // With an ascent of 0 the formula above would divide by zero, so the font comes back as it was
    // given.
    EXPECT_EQ(WrappingBox::coveringFont(nothing, 2.0, 30.0), nothing);

    // An element font of size 0 lays out every construct without a fault.
    for (const QString &markup : {u"\\boxed{abc}"_s, u"\\circled{a}"_s, u"\\orarrow{ab}"_s, u"\\vec{x}"_s,
                                  u"\\xrarrow{$length=10$_{x}y}"_s}) {
        SCOPED_TRACE(markup.toStdString());
        NotationLayoutContext context(nothing);
        NotationLayout::parse(markup, context);
        for (const TextRunPtr &run : NotationLayout::layoutLines(false, 0.0f, 1.0f, context)) {
            const QRectF bounds = run->bounds2D();
            // A division by zero in a layout would surface here as an infinite or undefined
            // position or width, and would spread to the runs that follow.
            EXPECT_TRUE(std::isfinite(bounds.x()) && std::isfinite(bounds.width())) << run->getText().toStdString();
        }
    }
}
