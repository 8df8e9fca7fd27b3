/*
 * Checks how XComponent cuts elements along a page outline and stretches them between bounds.
 * Cutting either reshapes the outline or, through splitByClip, gives clones complementary clips;
 * it returns what remains and appends what was removed to a collector, if there is one. The result
 * is the element itself when nothing was cut and null when nothing remains. A deep cut first parts
 * the fill from the stroked outline and cuts each as a filled shape. Stretching returns nothing
 * and changes the element in place. The cutting tests need the test kinds registered, which their
 * fixture does.
 */
#include "TestElements.h"

#include "paint/PaintAgentFactory.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

QPainterPath rect(double x, double y, double w, double h)
{
    return ShapeBuilder::rectangle(x, y, w, h).toPainterPath();
}

// Measured after the transform, so results can be compared with the cutter whatever transform a
// piece carries.
QRectF pageBounds(const XComponentPtr &element)
{
    return element->getTransformedShape().getTightBounds();
}

// GoogleTest builds a new fixture for each test, so neither the element nor the collector carries
// over.
class XComponentCutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        element = TestShape::rectangle(0, 0, 100, 100);
        element->setFillPaint(fill);
        element->setFillOpacity(0.75f);
        element->setArrowStyles({ArrowStyle(1.0f, 0.0f, nullptr)});
    }

    // Declared first, so the generators are registered before the other members exist and are put
    // back after those are gone.
    TestKinds kinds;
    const PaintAgentPtr fill = PaintAgentFactory::createDefaultPaintAgent(Qt::red);
    const PaintAgentPtr mask = PaintAgentFactory::createDefaultPaintAgent(Qt::white);
    // Covers x 50 to 150 and y -10 to 110. It takes the right half of the element and overshoots
    // the other sides, so a half-unit shift or a stroke's width still falls within it.
    const QPainterPath cutter = rect(50, -10, 100, 120);
    std::shared_ptr<TestShape> element;
    XComponentList collector;
};

TEST_F(XComponentCutTest, CutElementKeepsWhatRemainsAndCollectsWhatIsRemoved)
{
    // The paint and, when the flag after it is true, the opacity are put on the removed piece
    // only. The last argument forces the cut of a locked element.
    const XComponentPtr result =
        XComponent::cutElement(element, cutter, &collector, mask, true, 0.5f, false);
    ASSERT_TRUE(result);
    EXPECT_NE(result, element);
    EXPECT_EQ(result->getTypeName(), QStringLiteral("GeomShape"));
    // With stroke control 0 the outline is moved by half a unit before the cut and the result is
    // marked with control 2. It then spans 0.5 to 100.5, so 49.5 remains left of 50 and 50.5 is
    // removed.
    EXPECT_EQ(pageBounds(result), QRectF(0.5, 0.5, 49.5, 100));
    EXPECT_EQ(result->getStrokeControl(), 2);
    EXPECT_TRUE(result->getArrowStyles().isEmpty());
    EXPECT_EQ(result->getFillPaint(), fill);
    EXPECT_EQ(result->getFillOpacity(), 0.75f);

    ASSERT_EQ(collector.size(), 1);
    const XComponentPtr removed = collector.first();
    EXPECT_EQ(pageBounds(removed), QRectF(50, 0.5, 50.5, 100));
    EXPECT_EQ(removed->getFillPaint(), mask);
    EXPECT_EQ(removed->getFillOpacity(), 0.5f);
    EXPECT_TRUE(removed->getArrowStyles().isEmpty());

    // The original is untouched.
    EXPECT_TRUE(element->getTransform().isIdentity());
    EXPECT_EQ(element->getStrokeControl(), 0);
    EXPECT_EQ(pageBounds(element), QRectF(0, 0, 100, 100));
}

TEST_F(XComponentCutTest, CutElementOutcomes)
{
    // Without a mask paint and opacity the removed piece keeps its look.
    EXPECT_TRUE(XComponent::cutElement(element, cutter, &collector, nullptr, false, 0.1f, false));
    ASSERT_EQ(collector.size(), 1);
    EXPECT_EQ(collector.first()->getFillPaint(), fill);
    EXPECT_EQ(collector.first()->getFillOpacity(), 0.75f);
    // Emptied between cases so that each size check counts the pieces of one call.
    collector.clear();

    // Missed: the element itself, nothing collected.
    EXPECT_EQ(XComponent::cutElement(element, rect(200, 200, 10, 10), &collector, mask, true,
                                     0.5f, false),
              element);
    // Fully covered: nothing remains, all of it collected.
    EXPECT_FALSE(XComponent::cutElement(element, rect(-10, -10, 200, 200), &collector, mask,
                                        true, 0.5f, false));
    ASSERT_EQ(collector.size(), 1);
    collector.clear();

    // Locked: the element, unless forced.
    element->setLocked(true);
    EXPECT_EQ(XComponent::cutElement(element, cutter, &collector, mask, true, 0.5f, false), element);
    EXPECT_TRUE(collector.isEmpty());
    // Without a collector the removed piece is simply dropped.
    const XComponentPtr forced =
        XComponent::cutElement(element, cutter, nullptr, mask, true, 0.5f, true);
    ASSERT_TRUE(forced);
    EXPECT_NE(forced, element);
}

TEST_F(XComponentCutTest, CutElementLeavesAPreciseShapeInPlaceAndKeepsItsClip)
{
    // Stroke control 2 switches the half-unit move off, so the translation is still exactly (10,
    // 0) afterwards.
    element->setStrokeControl(2);
    element->translate(10, 0);
    element->setClip(ShapeBuilder::rectangle(0, 0, 100, 50));
    const XComponentPtr result =
        XComponent::cutElement(element, cutter, nullptr, nullptr, false, 0.0f, false);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getTransform(), QTransform::fromTranslate(10, 0));
    // The page outline spans 10 to 110, and the part left of 50 is 40 wide.
    EXPECT_EQ(pageBounds(result), QRectF(10, 0, 40, 100));
    ASSERT_TRUE(result->getClip());
    // The clip is kept in own coordinates, so the translation does not show in it.
    EXPECT_EQ(result->getClip()->getTightBounds(), QRectF(0, 0, 100, 50));
}

TEST_F(XComponentCutTest, HolesStayHoles)
{
    // A cutter inside the element leaves a ring; its hole must not fill.
    const XComponentPtr result =
        XComponent::cutElement(element, rect(25, 25, 50, 50), nullptr, nullptr, false, 0, false);
    ASSERT_TRUE(result);
    const QPainterPath ring = result->getTransformedShape().toPainterPath();
    // 10000 less the hole of 2500 leaves 7500. The area alone cannot tell where the hole is, so a
    // point in it and one in the ring are tested too.
    EXPECT_NEAR(AreaUtil::area(ring), 100.0 * 100.0 - 50.0 * 50.0, 1e-6);
    EXPECT_FALSE(ring.contains(QPointF(50, 50)));
    EXPECT_TRUE(ring.contains(QPointF(10, 50)));
}

// A cutter flush with the element's right side removes exactly that half,
// whether the outline is reshaped or clipped.
TEST_F(XComponentCutTest, ACutterFlushWithASideRemovesHalf)
{
    const QPainterPath flush = rect(50, 0, 50, 100);
    // Keeps the outline on whole coordinates so that its right side really coincides with the
    // cutter's. The half-unit move would leave a strip from 100 to 100.5.
    element->setStrokeControl(2);
    const XComponentPtr piece = XComponent::cutElement(element, flush, &collector, mask, true, 0.5f, false);
    ASSERT_TRUE(piece);
    const QPainterPath remaining = piece->getTransformedShape().toPainterPath();
    EXPECT_NEAR(AreaUtil::area(remaining), 5000, 1e-6);
    EXPECT_EQ(remaining.boundingRect(), QRectF(0, 0, 50, 100));
    // Looks for filled area left behind inside the removed half, which shared edges could cause.
    EXPECT_FALSE(remaining.contains(QPointF(75, 50)));
    ASSERT_EQ(collector.size(), 1);
    EXPECT_NEAR(AreaUtil::area(collector.first()->getTransformedShape().toPainterPath()), 5000, 1e-6);
    // The second half of the test counts its own pieces.
    collector.clear();

    const XComponentPtr clipped = XComponent::splitByClip(element, flush, &collector, mask, true, 0.5f);
    // The piece is tested before its clip, so a null result fails here without being dereferenced.
    ASSERT_TRUE(clipped && clipped->getClip());
    EXPECT_EQ(clipped->getClip()->getTightBounds(), QRectF(0, 0, 50, 100));
    EXPECT_FALSE(clipped->getClip()->contains(QPointF(75, 50)));
    ASSERT_EQ(collector.size(), 1);
    EXPECT_EQ(collector.first()->getClip()->getTightBounds(), QRectF(50, 0, 50, 100));
}

TEST_F(XComponentCutTest, SplitByClipClipsClones)
{
    const XComponentPtr result =
        XComponent::splitByClip(element, cutter, &collector, mask, true, 0.5f);
    ASSERT_TRUE(result);
    EXPECT_NE(result, element);
    ASSERT_TRUE(result->getClip());
    // Without an earlier clip the outline itself is divided. The height is the element's 100, not
    // the cutter's 120.
    EXPECT_EQ(result->getClip()->getTightBounds(), QRectF(0, 0, 50, 100));
    EXPECT_EQ(result->getFillPaint(), fill);
    EXPECT_EQ(pageBounds(result), QRectF(0, 0, 100, 100)); // not reshaped

    ASSERT_EQ(collector.size(), 1);
    ASSERT_TRUE(collector.first()->getClip());
    EXPECT_EQ(collector.first()->getClip()->getTightBounds(), QRectF(50, 0, 50, 100));
    EXPECT_EQ(collector.first()->getFillPaint(), mask);
    EXPECT_EQ(collector.first()->getFillOpacity(), 0.5f);
    // Only the clones are clipped; the source stays without a clip.
    EXPECT_FALSE(element->getClip());
}

TEST_F(XComponentCutTest, SplitByClipCutsAnExistingClipInElementCoordinates)
{
    element->translate(10, 0);
    element->setClip(ShapeBuilder::rectangle(0, 0, 60, 100)); // page x 10..70
    const XComponentPtr result =
        XComponent::splitByClip(element, cutter, &collector, nullptr, false, 0.0f);
    ASSERT_TRUE(result);
    // The cutter starts at page x 50, which is own x 40 after the translation by 10. The clip of 0
    // to 60 therefore splits into 40 that remain and 20 that are removed.
    EXPECT_EQ(result->getClip()->getTightBounds(), QRectF(0, 0, 40, 100));
    ASSERT_EQ(collector.size(), 1);
    EXPECT_EQ(collector.first()->getClip()->getTightBounds(), QRectF(40, 0, 20, 100));
}

TEST_F(XComponentCutTest, SplitByClipOfASingularTransformIsNull)
{
    // A matrix of zeros has no inverse, so the cutter cannot be brought into own coordinates. The
    // result is null and nothing is collected.
    element->setTransform(QTransform(0, 0, 0, 0, 5, 5));
    EXPECT_FALSE(XComponent::splitByClip(element, cutter, &collector, mask, true, 0.5f));
    EXPECT_TRUE(collector.isEmpty());
}

TEST_F(XComponentCutTest, ImagesAreSplitEvenWhenLocked)
{
    // The type name alone sends cutElement down the clipping path, which pays no heed to the lock.
    // The clone carries the name along.
    element->typeName = QStringLiteral("Image");
    element->setLocked(true);
    const XComponentPtr result =
        XComponent::cutElement(element, cutter, &collector, mask, true, 0.5f, false);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getTypeName(), QStringLiteral("Image"));
    ASSERT_TRUE(result->getClip());
    EXPECT_EQ(result->getClip()->getTightBounds(), QRectF(0, 0, 50, 100));
    EXPECT_EQ(collector.size(), 1);
}

TEST_F(XComponentCutTest, GroupsAreCutMemberByMember)
{
    // This one spans x 60 to 80 and lies wholly under the cutter; the next ends at 20 and is
    // missed.
    auto under = TestShape::rectangle(60, 0, 20, 20);
    auto apart = TestShape::rectangle(0, 0, 20, 20);
    auto group = std::make_shared<TestGroup>();
    group->setChildren({under, apart});
    group->setDepth(4);

    const XComponentPtr result = XComponent::cutElement(group, cutter, &collector, mask, false,
                                                        0.0f, false);
    ASSERT_TRUE(result);
    EXPECT_NE(result, group);
    EXPECT_EQ(result->getTypeName(), QStringLiteral("Group"));
    EXPECT_EQ(result->getDepth(), 4);
    ASSERT_EQ(result->getChildren().size(), 1);
    // A member that was missed goes into the new group as the same object, not as a clone.
    EXPECT_EQ(result->getChildren().first(), apart);
    EXPECT_EQ(collector.size(), 1);

    auto covered = std::make_shared<TestGroup>();
    covered->setChildren({under});
    // When no member remains the result is null, not an empty group.
    EXPECT_FALSE(XComponent::cutElement(covered, cutter, nullptr, nullptr, false, 0.0f, false));
}

TEST_F(XComponentCutTest, CutElementDeepCutsFillAndOutlineApart)
{
    const PaintAgentPtr outline = PaintAgentFactory::createDefaultPaintAgent(Qt::blue);
    element->setStrokePaint(outline);
    element->setStrokeOpacity(0.25f);

    // The last two flags choose whether the fill and the outline are cut. With both on, each part
    // gives one remaining and one removed piece.
    const XComponentPtr result = XComponent::cutElementDeep(element, cutter, &collector, mask,
                                                            true, 0.5f, true, true);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getTypeName(), QStringLiteral("Group"));
    const XComponentList pieces = result->getChildren();
    ASSERT_EQ(pieces.size(), 2);

    const XComponentPtr fillPiece = pieces.at(0);
    EXPECT_EQ(fillPiece->getFillPaint(), fill);
    EXPECT_EQ(fillPiece->getFillOpacity(), 0.75f);
    EXPECT_EQ(pageBounds(fillPiece), QRectF(0, 0, 50, 100));
    const XComponentPtr outlinePiece = pieces.at(1);
    // The stroked outline has become an area of its own, so the stroke paint and stroke opacity
    // turn into its fill.
    EXPECT_EQ(outlinePiece->getFillPaint(), outline);
    EXPECT_EQ(outlinePiece->getFillOpacity(), 0.25f);
    // A stroke of width 1 reaches half a unit beyond the square on each side. It runs from -0.5 to
    // 100.5, is cut at 50, and is 101 high.
    EXPECT_EQ(pageBounds(outlinePiece), QRectF(-0.5, -0.5, 50.5, 101));
    for (const XComponentPtr &piece : pieces) {
        // The pieces already contain the stroke's area, so an outline paint would draw it a second
        // time.
        EXPECT_FALSE(piece->getStrokePaint());
        EXPECT_TRUE(piece->getArrowStyles().isEmpty());
        EXPECT_EQ(piece->getLineStyle()->getLineWidth(), 1.0f);
        EXPECT_TRUE(piece->getTransform().isIdentity());
    }

    ASSERT_EQ(collector.size(), 2);
    for (const XComponentPtr &piece : collector) {
        EXPECT_EQ(piece->getFillPaint(), mask);
        EXPECT_EQ(piece->getFillOpacity(), 0.5f);
    }
    // The fill's piece is collected before the outline's, the same order as in the result.
    EXPECT_EQ(pageBounds(collector.at(0)), QRectF(50, 0, 50, 100));
    EXPECT_EQ(pageBounds(collector.at(1)), QRectF(50, -0.5, 50.5, 101));
}

TEST_F(XComponentCutTest, CutElementDeepKeepsAPartWholeWhenItsFlagIsOff)
{
    // Only the outline is cut: the fill stays whole, the outline loses its right part.
    XComponentPtr result = XComponent::cutElementDeep(element, cutter, &collector, nullptr, false,
                                                      0.0f, false, true);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->getChildren().size(), 2);
    EXPECT_EQ(pageBounds(result->getChildren().at(0)), QRectF(0, 0, 100, 100));
    EXPECT_EQ(pageBounds(result->getChildren().at(1)), QRectF(-0.5, -0.5, 50.5, 101));
    // The fill was not cut, so only the outline gives a removed piece.
    EXPECT_EQ(collector.size(), 1);
    collector.clear();

    // A shape without outline paint gives one piece, not a group.
    element->setStrokePaint(nullptr);
    result = XComponent::cutElementDeep(element, cutter, &collector, nullptr, false, 0.0f, true,
                                        true);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getTypeName(), QStringLiteral("GeomShape"));
    EXPECT_EQ(pageBounds(result), QRectF(0, 0, 50, 100));
}

TEST_F(XComponentCutTest, CutElementDeepFollowsTheTransformOfTheOutline)
{
    // Leaves the element with an outline paint and no fill, so the result is a single piece.
    element->setStrokePaint(nullptr);
    element->setFillPaint(nullptr);
    element->setStrokePaint(fill);
    element->scaleAbout(2, 1, 0, 0);
    element->setApplyTransformAll(true);
    // The own outline is stroked, then scaled: the left edge is 2 units wide.
    const XComponentPtr result = XComponent::cutElementDeep(
        element, rect(150, -10, 100, 120), nullptr, nullptr, false, 0.0f, true, true);
    ASSERT_TRUE(result);
    // The own stroke spans -0.5 to 100.5 in x, which the scale turns into -1 to 201. The cut at
    // 150 leaves 151. In y nothing is scaled, so the height is 101.
    EXPECT_EQ(pageBounds(result), QRectF(-1, -0.5, 151, 101));
}

// Doubling the page bounds is done by reshaping the own outline from 100 by 50 to 200 by 100. The
// translation stays as it was.
TEST(XComponentStretch, MapsThePageOutlineBetweenBounds)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    element->translate(10, 20);
    XComponent::stretchElement(element, QRectF(10, 20, 100, 50), QRectF(10, 20, 200, 100));
    EXPECT_EQ(element->getTransformedShape().getTightBounds(), QRectF(10, 20, 200, 100));
    EXPECT_EQ(element->getShape().getTightBounds(), QRectF(0, 0, 200, 100));
    EXPECT_EQ(element->getTransform(), QTransform::fromTranslate(10, 20));
}

// The quarter turn swaps the axes, so a stretch along the page's x must end up in the own y.
TEST(XComponentStretch, WorksThroughARotation)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    element->rotateAbout(std::numbers::pi / 2, 0, 0); // page (-50, 0, 50, 100)
    XComponent::stretchElement(element, QRectF(-50, 0, 50, 100), QRectF(-50, 0, 100, 100));
    EXPECT_EQ(element->getTransformedShape().getTightBounds(), QRectF(-50, 0, 100, 100));
    // The page's x runs along the own -y: the own outline grows in y, away
    // from the edge that stays (own y = 50 at page x = -50).
    EXPECT_EQ(element->getShape().getTightBounds(), QRectF(0, -50, 100, 100));
}

TEST(XComponentStretch, SmallChangesAndSingularTransformsChangeNothing)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    // A growth of 0.9 in each direction counts as no change.
    XComponent::stretchElement(element, QRectF(0, 0, 100, 50), QRectF(0, 0, 100.9, 50.9));
    EXPECT_EQ(element->getShape().getTightBounds(), QRectF(0, 0, 100, 50));

    // The page change cannot be carried back through a matrix without an inverse, so the own
    // outline is left alone.
    element->setTransform(QTransform(0, 0, 0, 0, 0, 0));
    XComponent::stretchElement(element, QRectF(0, 0, 100, 50), QRectF(0, 0, 200, 100));
    EXPECT_EQ(element->getShape().getTightBounds(), QRectF(0, 0, 100, 50));
}

TEST(XComponentStretch, GroupsStretchEachMember)
{
    auto a = TestShape::rectangle(0, 0, 50, 50);
    auto b = TestShape::rectangle(50, 50, 50, 50);
    auto group = std::make_shared<TestGroup>();
    group->setChildren({a, b});
    // Members are mapped by the group's bounds, not by their own: x doubles from 0, so the second
    // one moves from 50 to 100 as well as getting wider.
    XComponent::stretchElement(group, QRectF(0, 0, 100, 100), QRectF(0, 0, 200, 100));
    EXPECT_EQ(a->getTransformedShape().getTightBounds(), QRectF(0, 0, 100, 50));
    EXPECT_EQ(b->getTransformedShape().getTightBounds(), QRectF(100, 50, 100, 50));
}

} // namespace
