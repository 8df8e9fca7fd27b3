/*
 * Reads short XML texts through the fixture's TestReader and checks what the common attributes
 * left on the elements, from opacities, flags and links to transforms and paints. A test either
 * takes the first element through readOne or calls read itself and picks elements by index. A
 * TestReader keeps the context, warnings and page of its read, so cases that must not influence
 * each other build a new one. What a text refers to but does not define, such as the gradient
 * below, has to be inserted into the context before the read.
 */
#include "AttrFixture.h"

#include "format/PaintPlaceholder.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "util/NumberText.h"
#include "xcomponent/XCompound.h"

#include <gtest/gtest.h>

namespace {

// A failed read is only recorded here, with the reader's reason as the message, and the test goes
// on; ending it takes an ASSERT_TRUE on the result in the caller.
std::shared_ptr<TestElement> readOne(TestReader &reader, const QString &xml)
{
    reader.read(xml);
    EXPECT_TRUE(reader.deck) << reader.reason.toStdString();
    return reader.element(0);
}

// Gives an invalid colour both for a missing paint and for a paint of another kind, so a
// comparison with a named colour fails in either case instead of crashing.
QColor fillColor(const XComponent &element)
{
    const auto paint = std::dynamic_pointer_cast<ColorPaintAgent>(element.getFillPaint());
    return paint ? paint->getColor() : QColor();
}

TEST(CommonAttributesTest, OpacityIsSnappedAndFoldedIntoBothOpacities)
{
    // Row three multiplies 0.5 by 0.8 into a fill of 0.4 and leaves the stroke at 0.5, as it has
    // no opacity of its own. Row four puts "opacity" between the other two, so 0.5 * 0.2 = 0.1
    // must come out wherever it stands. The last row checks the limits: 1.5 becomes 1 and -1
    // becomes 0.
    const struct
    {
        const char *attributes;
        // The opacities expected after the element's own opacity has been multiplied in.
        float fill;
        float stroke;
    } cases[] = {
        {"opacity=\"0.995\"", 1.0f, 1.0f},
        {"opacity=\"0.005\"", 0.0f, 0.0f},
        {"opacity=\"0.5\" fill-opacity=\"0.8\"", 0.4f, 0.5f},
        {"fill-opacity=\"0.8\" opacity=\"0.5\" stroke-opacity=\"0.2\"", 0.4f, 0.1f},
        {"fill-opacity=\"1.5\" stroke-opacity=\"-1\"", 1.0f, 0.0f},
    };
    for (const auto &c : cases) {
        TestReader reader;
        const auto element = readOne(reader, QStringLiteral("<testobj %1/>").arg(QString::fromUtf8(c.attributes)));
        ASSERT_TRUE(element) << c.attributes;
        // The floats are compared exactly, so snapped values must be precisely 0 or 1 and products
        // must hit the nearest float.
        EXPECT_EQ(element->getFillOpacity(), c.fill) << c.attributes;
        EXPECT_EQ(element->getStrokeOpacity(), c.stroke) << c.attributes;
    }
    // The product is checked as text too, because a result off by one rounding step could print
    // with a tail of extra digits.
    TestReader reader;
    const auto element = readOne(reader, QStringLiteral("<testobj opacity=\"0.5\" fill-opacity=\"0.8\"/>"));
    EXPECT_EQ(NumberText::toString(element->getFillOpacity()), QStringLiteral("0.4"));
}

// Covers one float and one integer property, each given both ways with different values, so the
// result tells which source won.
TEST(CommonAttributesTest, StyleDeclarationsBeatAttributes)
{
    TestReader reader;
    const auto element = readOne(
        reader, QStringLiteral("<testobj fill-opacity=\"0.9\" depth=\"3\" style=\"fill-opacity:0.3; depth:5\"/>"));
    ASSERT_TRUE(element);
    EXPECT_EQ(element->getFillOpacity(), 0.3f);
    EXPECT_EQ(element->getDepth(), 5);
}

TEST(CommonAttributesTest, TooltipDescAndLinks)
{
    // "desc" serves as the tooltip only when neither the attribute nor a "tooltip" child gives
    // one. A "link-target" without "link-to" has no effect, which is why row four still expects
    // "new".
    const struct
    {
        const char *xml;
        const char *tooltip;
        const char *link;
        const char *target;
    } cases[] = {
        {"<testobj tooltip=\"attr\"><desc>d</desc></testobj>", "attr", "", "new"},
        {"<testobj><tooltip>child</tooltip><desc>d</desc></testobj>", "child", "", "new"},
        {"<testobj><desc>only desc</desc></testobj>", "only desc", "", "new"},
        {"<testobj link-target=\"frame\"/>", "", "", "new"},
        {"<testobj link-to=\"http://x/\"/>", "", "http://x/", "new"},
        {"<testobj link-to=\"http://x/\" link-target=\"frame\"/>", "", "http://x/", "frame"},
    };
    for (const auto &c : cases) {
        TestReader reader;
        const auto element = readOne(reader, QString::fromUtf8(c.xml));
        ASSERT_TRUE(element) << c.xml;
        EXPECT_EQ(element->getTooltip(), QString::fromUtf8(c.tooltip)) << c.xml;
        EXPECT_EQ(element->getLink(), QString::fromUtf8(c.link)) << c.xml;
        EXPECT_EQ(element->getLinkTarget(), QString::fromUtf8(c.target)) << c.xml;
    }
}

TEST(CommonAttributesTest, FlagsHintsAndEditControl)
{
    TestReader reader;
    reader.read(QStringLiteral(
        "<testobj edit-control=\"lock;hide\" apply-transform=\"pathOnly\"/>"
        "<testobj edit-control=\"lazyArea\" apply-transform=\"all\" rendering-hints=\"optimizeSpeed\"/>"
        "<testobj visible=\"false\" locked=\"TRUE\" antiAliasing=\"false\"/>"
        "<testobj rendering-hints=\"\" antiAliasing=\"false\" edit-control=\"lock\" locked=\"false\"/>"));
    ASSERT_EQ(reader.elements().size(), 4) << reader.reason.toStdString();
    // "hide" within "edit-control" does not touch visibility, and "pathOnly" is the opposite of
    // "all".
    const auto locked = reader.element(0);
    EXPECT_TRUE(locked->isLocked());
    EXPECT_TRUE(locked->isVisible());
    EXPECT_FALSE(locked->isLazyArea());
    EXPECT_FALSE(locked->isApplyTransformAll());

    // The hint "optimizeSpeed" alone must both switch anti-aliasing off and set the stroke control
    // to 2.
    const auto lazy = reader.element(1);
    EXPECT_FALSE(lazy->isLocked());
    EXPECT_TRUE(lazy->isLazyArea());
    EXPECT_TRUE(lazy->isApplyTransformAll());
    EXPECT_FALSE(lazy->isAntiAliasing());
    EXPECT_EQ(lazy->getStrokeControl(), 2);

    // "TRUE" counts as true, so the flag's case does not matter here.
    const auto hidden = reader.element(2);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(hidden->isLocked());
    EXPECT_FALSE(hidden->isAntiAliasing());

    // An empty attribute is not read; edit-control comes after "locked".
    const auto last = reader.element(3);
    EXPECT_FALSE(last->isAntiAliasing());
    // Although locked="false" stands last in the text, the lock from "edit-control" is kept, so
    // the order in the text does not decide.
    EXPECT_TRUE(last->isLocked());
}

TEST(CommonAttributesTest, IdTransformDepthAndLineStyle)
{
    TestReader reader;
    const auto element = readOne(
        reader, QStringLiteral("<testobj id=\"e1\" transform=\"translate(5,5) scale(2)\" depth=\"-2\" stroke-width=\"4\"/>"));
    ASSERT_TRUE(element);
    EXPECT_EQ(element->getId(), QStringLiteral("e1"));
    EXPECT_EQ(reader.context.element(QStringLiteral("e1")), element);
    // The scale applies first and the translation second: (1,1) becomes (2,2) and then (7,7). The
    // other order would give (12,12).
    EXPECT_EQ(element->getTransform().map(QPointF(1, 1)), QPointF(7, 7));
    EXPECT_EQ(element->getDepth(), -2);
    EXPECT_EQ(element->getLineStyle()->getLineWidth(), 4.0f);

    TestReader plain;
    const auto fresh = readOne(plain, QStringLiteral("<testobj/>"));
    // An element without an "id" attribute still ends up with a non-empty id.
    EXPECT_FALSE(fresh->getId().isEmpty());
    EXPECT_EQ(fresh->getLineStyle(), XComponent::defaultLineStyle());
}

TEST(CommonAttributesTest, NoneClearsAPaintAndAbsenceLeavesIt)
{
    TestReader reader;
    reader.read(QStringLiteral("<testobj/><testobj fill=\"red\" stroke=\"none\"/><testobj fill=\"none\"/>"
                               "<g fill=\"blue\"><testobj/></g>"));
    ASSERT_EQ(reader.elements().size(), 4) << reader.reason.toStdString();
    // A new element has no fill but does have a default stroke paint. So only stroke="none" below
    // shows a paint being removed; fill="none" ends where it began.
    const auto untouched = reader.element(0);
    EXPECT_FALSE(untouched->getFillPaint());
    EXPECT_EQ(untouched->getStrokePaint(), XComponent::defaultStrokePaint());
    const auto red = reader.element(1);
    EXPECT_EQ(fillColor(*red), QColor(Qt::red));
    EXPECT_FALSE(red->getStrokePaint());
    EXPECT_FALSE(reader.element(2)->getFillPaint());
    // The group hands its fill on to its members, so the paint is looked for on the child.
    const XComponentList members = reader.elements()[3]->getChildren();
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(fillColor(*members[0]), QColor(Qt::blue));
}

// The paint stands after the element that uses it, so the parser can only leave a placeholder,
// which has to be replaced in both the fill and the stroke.
TEST(CommonAttributesTest, AForwardPaintReferenceIsResolvedAfterTheRead)
{
    TestReader reader;
    reader.read(QStringLiteral("<testobj fill=\"url(#p)\" stroke=\"url(#p)\"/><paint id=\"p\" color=\"lime\"/>"));
    const auto element = reader.element(0);
    ASSERT_TRUE(element) << reader.reason.toStdString();
    const PaintAgentPtr defined = reader.context.paint(QStringLiteral("p"));
    ASSERT_TRUE(defined);
    // Both must be the very paint the context holds, not an equal copy.
    EXPECT_EQ(element->getFillPaint(), defined);
    EXPECT_EQ(element->getStrokePaint(), defined);

    // A paint read before is taken as it is.
    TestReader earlier;
    earlier.read(QStringLiteral("<paint id=\"p\" color=\"lime\"/><testobj fill=\"url(#p)\"/>"));
    EXPECT_EQ(earlier.element(0)->getFillPaint(), earlier.context.paint(QStringLiteral("p")));
}

// The gradient runs from 0 to 1 in units of an element's box. Once it is fitted, its transform
// therefore maps (1,1) to the width and height of that box.
PaintAgentPtr boundingBoxGradient()
{
    LinearGradientPaintParam param(0, 0, 1, 0, {Qt::black, Qt::white}, {0.0f, 1.0f}, 0);
    param.setBoundingBoxUnits(true);
    return PaintAgentFactory::createPaintAgent(param);
}

TEST(CommonAttributesTest, ABoundingBoxPaintIsFittedToEachElement)
{
    TestReader reader;
    const PaintAgentPtr gradient = boundingBoxGradient();
    ASSERT_TRUE(gradient->isBoundingBoxUnits());
    // The gradient has to be in the context before the read, since "paint" elements of the test
    // table make only colour paints.
    reader.context.insert(QStringLiteral("grad"), gradient);
    reader.read(QStringLiteral("<testobj width=\"100\" height=\"50\" fill=\"url(#grad)\"/>"
                               "<g fill=\"url(#grad)\" stroke=\"url(#grad)\"><testobj fill=\"none\"/>"
                               "<testobj width=\"20\"/></g><testobj stroke=\"url(#grad)\" fill=\"red\"/>"));
    ASSERT_EQ(reader.elements().size(), 3) << reader.reason.toStdString();

    const auto single = reader.element(0);
    const PaintAgentPtr fitted = single->getFillPaint();
    ASSERT_TRUE(fitted);
    // Fitting must work on a copy, because the same gradient is used here by elements of different
    // sizes.
    EXPECT_NE(fitted, gradient);
    EXPECT_FALSE(fitted->isBoundingBoxUnits());
    EXPECT_TRUE(fitted->asksForBinding());
    // No attribute asked for this; taking a bounding box paint switches it on.
    EXPECT_TRUE(single->isApplyTransformAll());
    EXPECT_EQ(fitted->getPaint().transform().map(QPointF(1, 1)), QPointF(100, 50));

    // Each member of a group gets a copy fitted to itself (the group's
    // fill comes after the member's own "none").
    const XComponentList members = reader.elements()[1]->getChildren();
    ASSERT_EQ(members.size(), 2);
    for (const XComponentPtr &member : members) {
        ASSERT_TRUE(member->getFillPaint());
        ASSERT_TRUE(member->getStrokePaint());
        EXPECT_FALSE(member->getFillPaint()->isBoundingBoxUnits());
        // Even when fill and stroke name the same gradient, each gets its own copy.
        EXPECT_NE(member->getFillPaint(), member->getStrokePaint());
        EXPECT_TRUE(member->isApplyTransformAll());
    }
    EXPECT_NE(members[0]->getFillPaint(), members[1]->getFillPaint());
    // Only the width is given, so the box is 20 by the default height of 10.
    EXPECT_EQ(members[1]->getFillPaint()->getPaint().transform().map(QPointF(1, 1)), QPointF(20, 10));

    const auto stroked = reader.element(2);
    // A gradient on the stroke is fitted in the same way and leaves the plain colour fill alone.
    EXPECT_TRUE(stroked->getStrokePaint()->asksForBinding());
    EXPECT_EQ(fillColor(*stroked), QColor(Qt::red));
}

TEST(CommonAttributesTest, ValuesOfTheWrongKindArePassedOverWithAWarning)
{
    TestReader reader;
    // No parser in the test table makes "line-style" or "clip-path" more
    // than a text.
    const auto element = readOne(reader, QStringLiteral("<testobj line-style=\"url(#s)\" clip-path=\"url(#c)\"/>"));
    ASSERT_TRUE(element);
    // The unusable text must leave the default in place and not clear it, and the warning must
    // name the attribute.
    EXPECT_EQ(element->getLineStyle(), XComponent::defaultLineStyle());
    EXPECT_FALSE(element->getClip());
    EXPECT_TRUE(reader.warningText().contains(QStringLiteral("\"line-style\""))) << reader.warningText().toStdString();
    EXPECT_TRUE(reader.warningText().contains(QStringLiteral("\"clip-path\"")));
}

TEST(CommonAttributesTest, BackgroundFill)
{
    TestReader reader;
    const auto element = readOne(reader, QStringLiteral("<testobj background-fill=\"yellow\"/>"));
    ASSERT_TRUE(element);
    EXPECT_EQ(element->getBackgroundFill(), QColor(Qt::yellow));
}

} // namespace
