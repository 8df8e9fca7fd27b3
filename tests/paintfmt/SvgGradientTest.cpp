/*
 * Reads SVG gradient elements and checks the paints they become: defaults, the choice between
 * bounding box units and user space, percentages, and what is taken over through href. Each test
 * reads a document and then fetches paints by id from the reader's context. Order within the XML
 * matters, because href finds only gradients read before it. A gradient that ends up with fewer
 * than two stops is not stored, so some tests check that an id is absent.
 */
#include "PaintDocument.h"

#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"

#include <QRectF>

#include <gtest/gtest.h>

namespace {

const QString VIEW_BOX_KEY = QStringLiteral("_reserve.cur.viewdim");

// Null means either that the id is unknown or that its paint is of another type. Asking for
// GradientPaintAgent accepts linear and radial paints alike.
template <typename Paint>
std::shared_ptr<Paint> paintUnder(const PaintReader &reader, const char *id)
{
    return std::dynamic_pointer_cast<Paint>(reader.context.paint(QString::fromUtf8(id)));
}

// Two stops, the fewest with which these tests expect a gradient to be kept. QString::arg puts the
// text in at each %1 of a document, so one call fills several gradients.
const char *const TWO_STOPS = "<stop offset=\"0\" stop-color=\"black\"/><stop offset=\"1\" stop-color=\"white\"/>";

} // namespace

TEST(SvgGradientTest, DefaultsAndOverrides)
{
    PaintReader reader;
    reader.readContent(QStringLiteral("<defs><linearGradient id=\"a\">%1</linearGradient>"
                                      "<linearGradient id=\"b\" spreadMethod=\"reflect\" "
                                      "color-interpolation=\"linearRGB\">%1</linearGradient>"
                                      "<linearGradient id=\"c\" spreadMethod=\"repeat\" "
                                      "color-interpolation=\"auto\">%1</linearGradient>"
                                      "<radialGradient id=\"d\">%1</radialGradient>"
                                      "<linearGradient id=\"one\"><stop/></linearGradient>"
                                      "<linearGradient id=\"none\"/></defs>")
                           .arg(QString::fromUtf8(TWO_STOPS)));
    ASSERT_TRUE(reader.reason.isEmpty()) << reader.reason.toStdString();
    const auto a = paintUnder<LinearGradientPaintAgent>(reader, "a");
    ASSERT_TRUE(a);
    // The cycle codes checked in this test are 0 when no spreadMethod is given, 1 for "reflect"
    // and 2 for "repeat".
    EXPECT_EQ(a->getCycleMethod(), 0);
    EXPECT_TRUE(a->isSRGB());
    // The rectangle only bundles four coordinates into one comparison: start (0, 0) and end (1, 0)
    // give width 1 and height 0, a ramp from left to right across the box.
    EXPECT_EQ(QRectF(QPointF(a->getStartX(), a->getStartY()), QPointF(a->getEndX(), a->getEndY())),
              QRectF(0, 0, 1, 0));
    EXPECT_TRUE(a->isBoundingBoxUnits());
    EXPECT_EQ(paintUnder<GradientPaintAgent>(reader, "b")->getCycleMethod(), 1);
    EXPECT_FALSE(paintUnder<GradientPaintAgent>(reader, "b")->isSRGB());
    EXPECT_EQ(paintUnder<GradientPaintAgent>(reader, "c")->getCycleMethod(), 2);
    // The value "auto" has the same effect as leaving the attribute out.
    EXPECT_TRUE(paintUnder<GradientPaintAgent>(reader, "c")->isSRGB());

    const auto d = paintUnder<RadialGradientPaintAgent>(reader, "d");
    ASSERT_TRUE(d);
    EXPECT_EQ(QPointF(d->getStartX(), d->getStartY()), QPointF(0.5, 0.5));
    // The end point is the centre moved right by the radius: 0.5 + 0.5 = 1.0 at the same y.
    EXPECT_EQ(QPointF(d->getEndX(), d->getEndY()), QPointF(1.0, 0.5));
    // Without fx and fy the focus takes the place of the centre.
    EXPECT_EQ(d->getFocus(), std::optional<QPointF>(QPointF(0.5, 0.5)));
    EXPECT_TRUE(d->isBoundingBoxUnits());
    // Defaults do not count as given. The href rules rely on this to tell a coordinate set in the
    // XML from one filled in.
    EXPECT_EQ(d->getGivenCoordinates(), RadialGradientPaintAgent::Coordinates());

    // One stop is as little use as none: neither gradient is stored, so a reference to it would
    // find no paint.
    EXPECT_FALSE(reader.context.contains(QStringLiteral("one")));
    EXPECT_FALSE(reader.context.contains(QStringLiteral("none")));
}

TEST(SvgGradientTest, BoundingBoxOrUserSpace)
{
    PaintReader reader;
    // The percent signs in values such as "100%" survive arg, because no digit follows them.
    reader.readContent(
        QStringLiteral(
            "<defs><linearGradient id=\"percent\" x1=\"0%\" x2=\"100%\">%1</linearGradient>"
            "<linearGradient id=\"user\" x1=\"0%\" x2=\"100%\" gradientUnits=\"userSpaceOnUse\">%1</linearGradient>"
            "<linearGradient id=\"wide\" x1=\"0\" x2=\"20\">%1</linearGradient>"
            "<linearGradient id=\"narrow\" x1=\"0\" x2=\"19.9\">%1</linearGradient>"
            "<radialGradient id=\"small\" r=\"10.9\">%1</radialGradient>"
            "<radialGradient id=\"large\" cx=\"50\" cy=\"60\" r=\"11\" fx=\"40\">%1</radialGradient>"
            "<radialGradient id=\"tiny\" r=\"0\">%1</radialGradient>"
            "<radialGradient id=\"negative\" r=\"-4\" gradientUnits=\"userSpaceOnUse\">%1</radialGradient>"
            "</defs>")
            .arg(QString::fromUtf8(TWO_STOPS)));
    ASSERT_TRUE(reader.reason.isEmpty()) << reader.reason.toStdString();
    struct Case
    {
        const char *id;
        bool boundingBox;
    };
    // Without gradientUnits the size decides. An x2 of 20 means user space while 19.9 still means
    // the box, and r = 11 with its centre at 50, 60 means user space while 10.9 means the box.
    // Percentages count as fractions, so "percent" stays in the box, but an explicit
    // userSpaceOnUse wins, as "user" shows with the same coordinates.
    for (const Case &c : {Case{"percent", true}, Case{"user", false}, Case{"wide", false}, Case{"narrow", true},
                          Case{"small", true}, Case{"large", false}, Case{"tiny", true}, Case{"negative", false}}) {
        const auto paint = paintUnder<GradientPaintAgent>(reader, c.id);
        ASSERT_TRUE(paint) << c.id;
        EXPECT_EQ(paint->isBoundingBoxUnits(), c.boundingBox) << c.id;
    }
    const auto percent = paintUnder<LinearGradientPaintAgent>(reader, "percent");
    EXPECT_FLOAT_EQ(percent->getEndX(), 1.0f);

    const auto large = paintUnder<RadialGradientPaintAgent>(reader, "large");
    EXPECT_EQ(QPointF(large->getStartX(), large->getStartY()), QPointF(50, 60));
    // The centre x plus the radius: 50 + 11 = 61.
    EXPECT_EQ(QPointF(large->getEndX(), large->getEndY()), QPointF(61, 60));
    // Only fx is given, so the focus takes its y from the centre: (40, 60).
    EXPECT_EQ(large->getFocus(), std::optional<QPointF>(QPointF(40, 60)));
    // Radii of 0 and -4 are both raised to 0.01, in box units as well as in user space, so the end
    // point never falls on the centre.
    for (const char *id : {"tiny", "negative"}) {
        const auto radial = paintUnder<RadialGradientPaintAgent>(reader, id);
        EXPECT_NEAR(radial->getEndX() - radial->getStartX(), 0.01f, 1e-6) << id;
    }
}

TEST(SvgGradientTest, ViewBoxIsUnitWhileReadAndRestoredAfter)
{
    PaintReader reader;
    // The view box has to be in the context before the read, since percentages are resolved during
    // parsing.
    reader.context.insert(VIEW_BOX_KEY, ReadValue::of(QRectF(0, 0, 800, 600)));
    reader.readContent(QStringLiteral("<rect id=\"before\" width=\"50%\"/>"
                                      "<linearGradient id=\"g\" x1=\"25%\" y2=\"50%\" x2=\"50%\">%1</linearGradient>"
                                      "<rect id=\"after\" width=\"50%\"/>")
                           .arg(QString::fromUtf8(TWO_STOPS)));
    const auto g = paintUnder<LinearGradientPaintAgent>(reader, "g");
    ASSERT_TRUE(g);
    // Inside the gradient 25% is a quarter of a unit box, 0.25, and not 0.25 x 800 = 200.
    EXPECT_FLOAT_EQ(g->getStartX(), 0.25f);
    EXPECT_FLOAT_EQ(g->getEndX(), 0.5f);
    EXPECT_FLOAT_EQ(g->getEndY(), 0.5f);
    EXPECT_EQ(reader.context.entries().get<QRectF>(VIEW_BOX_KEY), std::optional<QRectF>(QRectF(0, 0, 800, 600)));
    // The rectangle after the gradient sees the outer view box again: 50% of 800 is 400. If the
    // unit box were left in place, its width would be 0.5.
    EXPECT_FLOAT_EQ(reader.element(QStringLiteral("after"))->getLocalBounds2D().width(), 400.0f);

    // Without an enclosing view box there is none afterwards either.
    PaintReader bare;
    bare.readContent(QStringLiteral("<radialGradient id=\"g\" r=\"10%\">%1</radialGradient>")
                         .arg(QString::fromUtf8(TWO_STOPS)));
    // The unit box used for reading the gradient must be removed, not just replaced, when there
    // was none before; r = 10% still came out as 0.1.
    EXPECT_FALSE(bare.context.contains(VIEW_BOX_KEY));
    const auto radial = paintUnder<RadialGradientPaintAgent>(bare, "g");
    ASSERT_TRUE(radial);
    EXPECT_NEAR(radial->getEndX() - radial->getStartX(), 0.1f, 1e-6);
}

TEST(SvgGradientTest, HrefTakesStopsCycleAndColourSpaceOfAnEarlierGradient)
{
    PaintReader reader;
    reader.readContent(QStringLiteral(
        "<defs>"
        "<linearGradient id=\"base\" spreadMethod=\"repeat\" color-interpolation=\"linearRGB\" x1=\"0.2\" "
        "y1=\"0.3\" x2=\"0.9\">"
        "<stop offset=\"0.1\" stop-color=\"red\"/><stop offset=\"0.7\" stop-color=\"blue\"/></linearGradient>"
        "<linearGradient id=\"linked\" href=\"#base\" x2=\"0.5\"/>"
        "<linearGradient id=\"overridden\" href=\"#base\" spreadMethod=\"reflect\" color-interpolation=\"sRGB\"/>"
        "<linearGradient id=\"own\" href=\"#base\"><stop stop-color=\"lime\"/><stop/></linearGradient>"
        "<radialGradient id=\"cross\" href=\"#base\"/>"
        "<linearGradient id=\"user\" href=\"#base\" x1=\"0\" x2=\"100\"/>"
        "<linearGradient id=\"userLinked\" href=\"#user\"/>"
        "<linearGradient id=\"forward\" href=\"#later\"/>"
        "<linearGradient id=\"noHash\" href=\"base\"/>"
        "<linearGradient id=\"later\">%1</linearGradient>"
        "</defs>")
                           .arg(QString::fromUtf8(TWO_STOPS)));
    const auto base = paintUnder<LinearGradientPaintAgent>(reader, "base");
    ASSERT_TRUE(base);
    const auto linked = paintUnder<LinearGradientPaintAgent>(reader, "linked");
    ASSERT_TRUE(linked);
    // The linked gradient has no stops of its own, so it takes those of "base" along with "repeat"
    // and linearRGB.
    EXPECT_EQ(linked->getColors(), base->getColors());
    EXPECT_EQ(linked->getFractions(), base->getFractions());
    EXPECT_EQ(linked->getCycleMethod(), 2);
    EXPECT_FALSE(linked->isSRGB());
    // Coordinates are merged one by one: x1 and y1 come from "base", while its own x2 = 0.5
    // replaces 0.9.
    EXPECT_FLOAT_EQ(linked->getStartX(), 0.2f);
    EXPECT_FLOAT_EQ(linked->getStartY(), 0.3f);
    EXPECT_FLOAT_EQ(linked->getEndX(), 0.5f);

    const auto overridden = paintUnder<GradientPaintAgent>(reader, "overridden");
    // Attributes written on the gradient itself win over those reached through href, even though
    // its stops are borrowed.
    EXPECT_EQ(overridden->getCycleMethod(), 1);
    EXPECT_TRUE(overridden->isSRGB());

    const auto own = paintUnder<GradientPaintAgent>(reader, "own");
    // The colour name "lime" is full green (0, 255, 0), which is Qt::green.
    EXPECT_EQ(own->getColors().first(), QColor(Qt::green));
    // With stops of its own the gradient does not take the spread method of "base" either: the
    // cycle is the default 0, not 2.
    EXPECT_EQ(own->getCycleMethod(), 0);

    const auto cross = paintUnder<RadialGradientPaintAgent>(reader, "cross");
    ASSERT_TRUE(cross);
    // Stops pass between linear and radial gradients, but coordinates do not: the centre stays at
    // its default 0.5.
    EXPECT_EQ(cross->getColors(), base->getColors());
    EXPECT_FLOAT_EQ(cross->getStartX(), 0.5f);

    // A gradient in user space gives its stops but not its coordinates.
    const auto userLinked = paintUnder<LinearGradientPaintAgent>(reader, "userLinked");
    ASSERT_TRUE(userLinked);
    // The end x2 = 100 puts "user" in user space. Its 100 would make no sense in a box, so the
    // linked gradient keeps the default run from 0 to 1.
    EXPECT_FLOAT_EQ(userLinked->getStartX(), 0.0f);
    EXPECT_FLOAT_EQ(userLinked->getEndX(), 1.0f);

    // A reference to a gradient further down, or one without "#", finds nothing. Both gradients
    // have no stops of their own and are therefore not stored.
    EXPECT_FALSE(reader.context.contains(QStringLiteral("forward")));
    EXPECT_FALSE(reader.context.contains(QStringLiteral("noHash")));
}

TEST(SvgGradientTest, RadialHrefTakesTheCoordinatesItWasGiven)
{
    PaintReader reader;
    reader.readContent(QStringLiteral("<defs>"
                                      "<radialGradient id=\"base\" cx=\"0.2\" fy=\"0.7\" r=\"0.3\">%1</radialGradient>"
                                      "<radialGradient id=\"linked\" href=\"#base\" cy=\"0.4\"/>"
                                      "<radialGradient id=\"chained\" href=\"#linked\" cx=\"0.6\"/>"
                                      "</defs>")
                           .arg(QString::fromUtf8(TWO_STOPS)));
    using R = RadialGradientPaintParam;
    const auto base = paintUnder<RadialGradientPaintAgent>(reader, "base");
    ASSERT_TRUE(base);
    // The flags record the centre and focus coordinates set in the XML. The radius was set too,
    // but it adds no flag here.
    EXPECT_EQ(base->getGivenCoordinates(), R::Coordinates(R::CenterX | R::FocusY));
    // The x of the focus follows cx = 0.2 because fx is missing; its y is the given 0.7 and not
    // the default centre y of 0.5.
    EXPECT_EQ(base->getFocus(), std::optional<QPointF>(QPointF(0.2f, 0.7f)));

    const auto linked = paintUnder<RadialGradientPaintAgent>(reader, "linked");
    ASSERT_TRUE(linked);
    EXPECT_FLOAT_EQ(linked->getStartX(), 0.2f);
    EXPECT_FLOAT_EQ(linked->getStartY(), 0.4f);
    // The radius 0.3 is inherited. The end point is stored as a float sum, so subtracting the
    // centre again needs a small tolerance.
    EXPECT_NEAR(linked->getEndX() - linked->getStartX(), 0.3f, 1e-6);
    // fx was not given anywhere: it follows this gradient's cx; fy was.
    EXPECT_EQ(linked->getFocus(), std::optional<QPointF>(QPointF(0.2f, 0.7f)));
    // The flags of "base" are joined with the gradient's own cy, so a further link still knows
    // which values were set and which were defaults.
    EXPECT_EQ(linked->getGivenCoordinates(), R::Coordinates(R::CenterX | R::CenterY | R::FocusY));

    const auto chained = paintUnder<RadialGradientPaintAgent>(reader, "chained");
    ASSERT_TRUE(chained);
    // Values reach through two links: cx = 0.6 is its own, cy = 0.4 comes from "linked" and fy =
    // 0.7 from "base".
    EXPECT_FLOAT_EQ(chained->getStartX(), 0.6f);
    EXPECT_FLOAT_EQ(chained->getStartY(), 0.4f);
    // The x of the focus moves to the new centre 0.6 instead of staying at 0.2, because none of
    // the three gradients sets fx. Copying the resolved focus instead of the given coordinates
    // would break this.
    EXPECT_EQ(chained->getFocus(), std::optional<QPointF>(QPointF(0.6f, 0.7f)));
}
