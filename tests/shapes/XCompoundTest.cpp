// The group element: its member list, forwarding to members, bounds, copies
// and painting.
#include "filter/FilterDefinition.h"
#include "xcomponent/XGenerator.h"
#include "paint/PaintAgentFactory.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <numbers>

namespace {

// A default QColor is invalid, so callers that leave out the colour get a shape without fill
// paint. The tests on bounds, members and transforms don't need one.
std::shared_ptr<XShape> rectangle(double x, double y, double w, double h, const QColor &fill = QColor())
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, w, h));
    if (fill.isValid())
        shape->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(fill));
    return shape;
}

std::shared_ptr<XCompound> groupOf(const XComponentList &members)
{
    auto group = std::make_shared<XCompound>();
    group->setChildren(members);
    return group;
}

// This is just enough of a primitive for a filter to count as having one. It holds no values, and
// the repaint test needs none.
class AnyPrimitive : public FilterParam
{
public:
    QString getKind() const override { return QStringLiteral("offset"); }
    bool isTranslationInvariant() const override { return true; }
};

} // namespace

TEST(XCompound, IsMadeByItsGeneratorEmptyWithoutOutlinePaint)
{
    const XComponentPtr made = XGenerator::findGenerator(QStringLiteral("Group"));
    // The generator returns the general element type, so the cast is what proves that a group was
    // made.
    ASSERT_TRUE(std::dynamic_pointer_cast<XCompound>(made));
    EXPECT_EQ(made->getTypeName(), QStringLiteral("Group"));
    EXPECT_TRUE(made->getChildren().isEmpty());
    // A plain shape starts with a default outline paint, but a group draws no outline of its own
    // and starts with none.
    EXPECT_FALSE(made->getStrokePaint());
    EXPECT_TRUE(made->isApplyTransformAll());
    EXPECT_EQ(XCompound::frameColor(), QColor(0, 102, 255));
    EXPECT_EQ(XCompound::memberFrameColor(), QColor(255, 153, 153));
}

TEST(XCompound, MemberListKeepsEachElementOnce)
{
    auto a = rectangle(0, 0, 1, 1), b = rectangle(0, 0, 1, 1), c = rectangle(0, 0, 1, 1), d = rectangle(0, 0, 1, 1);
    XCompound group;
    group.addChild(a);
    group.addChild(a);
    group.addChild(nullptr);
    // Adding a member a second time and adding null are both ignored without an error.
    EXPECT_EQ(group.getChildren(), XComponentList({a}));
    group.insertChild(b, 99); // clamped to the end
    group.insertChild(c, -5); // clamped to the start
    group.insertChild(a, 0);  // already a member
    // The list grows from a to a, b and then to c, a, b. The last insertion changes nothing: an
    // existing member is not moved to the new position either.
    EXPECT_EQ(group.getChildren(), XComponentList({c, a, b}));
    group.insertFirst(d);
    group.insertFirst(b);
    // The same holds for insertFirst: d goes to the front, while b, already a member, stays last.
    EXPECT_EQ(group.getChildren(), XComponentList({d, c, a, b}));

    EXPECT_EQ(group.indexOfChild(a), 2);
    EXPECT_EQ(group.indexOfChild(nullptr), -1);
    // Members are found by identity. A new rectangle with the same outline is not a member.
    EXPECT_EQ(group.indexOfChild(rectangle(0, 0, 1, 1)), -1);

    auto e = rectangle(0, 0, 1, 1);
    // The replacement takes over the place of the old member, and the index of that place is
    // returned. A refused replacement returns -1 and leaves the list alone.
    EXPECT_EQ(group.replaceChild(a, e), 2);
    EXPECT_EQ(group.replaceChild(a, e), -1);       // a is gone
    EXPECT_EQ(group.replaceChild(e, nullptr), -1);
    EXPECT_EQ(group.replaceChild(nullptr, a), -1);
    EXPECT_EQ(group.replaceChild(e, b), -1);       // b is a member already
    EXPECT_EQ(group.getChildren(), XComponentList({d, c, e, b}));

    // Removal returns the index the member had, here 1 in d, c, e, b.
    EXPECT_EQ(group.removeChild(c), 1);
    EXPECT_EQ(group.removeChild(c), -1);
    EXPECT_EQ(group.removeChild(nullptr), -1);
    EXPECT_EQ(group.getChildren(), XComponentList({d, e, b}));

    // Setting the whole list follows the same rules: null is dropped and of the two entries for a
    // the first one counts.
    group.setChildren({a, nullptr, b, a});
    EXPECT_EQ(group.getChildren(), XComponentList({a, b}));
}

TEST(XCompound, TransformsGoToTheMembersAndTheGroupStaysIdentity)
{
    auto a = rectangle(0, 0, 10, 10), b = rectangle(100, 0, 10, 10);
    auto inner = groupOf({b});
    auto group = groupOf({a, inner});
    // The inner group passes the translation on, so it reaches b two levels down while both groups
    // keep the identity.
    group->translate(5, 5);
    EXPECT_TRUE(group->getTransform().isIdentity());
    EXPECT_TRUE(inner->getTransform().isIdentity());
    EXPECT_EQ(a->getTransform(), QTransform::fromTranslate(5, 5));
    EXPECT_EQ(b->getTransform(), QTransform::fromTranslate(5, 5));

    // Setting a transform outright, unlike translating, is neither kept by the group nor passed to
    // the members.
    group->setTransform(QTransform::fromScale(3, 3)); // ignored
    EXPECT_TRUE(group->getTransform().isIdentity());
    EXPECT_EQ(a->getTransform(), QTransform::fromTranslate(5, 5));

    // Bounds (5, 5, 111, 11): scale about the centre (60.5, 10.5) rounded.
    ASSERT_EQ(group->getBounds2D(), QRectF(5, 5, 111, 11));
    // The centre x of 60.5 is rounded to 61, so x becomes 2 * (x - 61) + 61 = 2x - 61. The corner
    // of a at 5 lands on -51, and y stays 5 because its factor is 1.
    group->scale(2, 1);
    EXPECT_EQ(a->getTransform().map(QPointF(0, 0)), QPointF(2 * 5 - 61, 5));

    // Rotation and shear keep the centre of the bounds in place.
    for (auto op : {+[](XCompound &g) { g.rotate(std::numbers::pi / 2); }, +[](XCompound &g) { g.shear(0.5, 0.25); }}) {
        const QPointF centre = group->getBounds2D().center();
        // The centre is expressed in the coordinates of a, so that mapping it again after the
        // change shows where that very point went. It has to come back to the old centre.
        const QPointF inA = a->getTransform().inverted().map(centre);
        op(*group);
        const QPointF after = a->getTransform().map(inA);
        EXPECT_NEAR(after.x(), centre.x(), 1e-9);
        EXPECT_NEAR(after.y(), centre.y(), 1e-9);
        EXPECT_TRUE(group->getTransform().isIdentity());
    }
}

TEST(XCompound, PaintsAndFlagsGoToTheMembers)
{
    auto a = rectangle(0, 0, 10, 10), b = rectangle(20, 0, 10, 10);
    auto group = groupOf({a, b});
    // The group answers from its members: none has a fill yet, so it reports none.
    EXPECT_FALSE(group->hasFillPaint());
    const PaintAgentPtr paint = PaintAgentFactory::createDefaultPaintAgent(Qt::green);
    group->setFillPaint(paint);
    EXPECT_EQ(a->getFillPaint(), paint);
    EXPECT_EQ(b->getFillPaint(), paint);
    // The paint is handed on and not kept, so the getter is empty although hasFillPaint says yes
    // through the members.
    EXPECT_FALSE(group->getFillPaint());
    EXPECT_TRUE(group->hasFillPaint());

    group->setStrokePaint(paint);
    EXPECT_EQ(a->getStrokePaint(), paint);
    EXPECT_FALSE(group->getStrokePaint());
    group->setFillOpacity(0.5f);
    group->multiplyOpacity(0.5f);
    // The members' 0.5 is multiplied by 0.5. Both values and the product 0.25 are exact in a
    // float, so an exact comparison works.
    EXPECT_EQ(b->getFillOpacity(), 0.25f);
    group->setStrokeControl(2);
    EXPECT_EQ(b->getStrokeControl(), 2);
    group->setLocked(true);
    // The lock, unlike the paints, is held by the group itself as well as by its members.
    EXPECT_TRUE(group->isLocked());
    EXPECT_TRUE(a->isLocked() && b->isLocked());
    group->setApplyTransformAll(false);
    // The group's own flag stays on whatever is set, and the members alone take the new value.
    EXPECT_TRUE(group->isApplyTransformAll());
    EXPECT_FALSE(a->isApplyTransformAll());
}

TEST(XCompound, BoundsAreTheMembersUnion)
{
    auto empty = std::make_shared<XCompound>();
    EXPECT_TRUE(empty->getBounds2D().isEmpty());
    EXPECT_TRUE(empty->getLocalBounds2D().isEmpty());
    EXPECT_TRUE(empty->getRepaintBounds().isEmpty());
    EXPECT_TRUE(empty->getShape().isEmpty());
    // An empty group has no place, so neither the origin nor a far-off point may hit it.
    EXPECT_FALSE(empty->intersectsPoint(0, 0));
    EXPECT_FALSE(empty->intersectsPoint(-100000, -100000));

    // A single distant member shows that the union starts from the members themselves. If the
    // origin were mixed in, the bounds would begin at 0.
    auto far = rectangle(200000, 200000, 10, 10);
    auto group = groupOf({far});
    EXPECT_EQ(group->getBounds2D(), QRectF(200000, 200000, 11, 11));
    EXPECT_EQ(group->getHitBounds(), QRect(200000, 200000, 11, 11));

    auto near = rectangle(-50, 0, 10, 10);
    group->addChild(near);
    EXPECT_EQ(group->getBounds2D(), QRectF(QPointF(-50, 0), QPointF(200011, 200011)));
    EXPECT_EQ(group->getLocalBounds2D(), group->getBounds2D());
    // QRect takes inclusive corners. On the left -50.5 rounds to -51 and the margin of 5 makes
    // -56. On the right 200010.5 rounds to 200011, plus 5 is 200016, so the last column is 200015.
    EXPECT_EQ(group->getRepaintBounds(), QRect(QPoint(-56, -6), QPoint(200015, 200015)));
    EXPECT_TRUE(group->intersectsPoint(200005, 200005));
    EXPECT_TRUE(group->intersectsPoint(-45, 5));
    // Hits are decided member by member: this point lies inside the union but in the gap between
    // the two rectangles.
    EXPECT_FALSE(group->intersectsPoint(100000, 100000));

    // The outline: the members' page outlines one after another.
    far->translate(1, 0);
    // Each rectangle gives six segments: a move, four lines and a close.
    EXPECT_EQ(group->getShape().segmentCount(), 12);
    // These bounds come from the bare outlines without strokes. The moved rectangle therefore ends
    // at 200001 + 10 = 200011 across and at 200010 down.
    EXPECT_EQ(group->getTransformedShape().getTightBounds(), QRectF(QPointF(-50, 0), QPointF(200011, 200010)));
    EXPECT_EQ(group->getShape().getWindingRule(), GeneralPath::WIND_NON_ZERO);
}

TEST(XCompound, RepaintBoundsReachAsFarAsTheGroupsFilter)
{
    auto group = groupOf({rectangle(0, 0, 100, 100)});
    const QRect members = group->getRepaintBounds();
    group->setFilter(std::make_shared<FilterDefinition>());
    EXPECT_EQ(group->getRepaintBounds(), members); // no primitive, no effect
    // Around an outline from 0 to 100, the ten percent reach from -10 to 110 and the further 10
    // from -20 to 120, which is 140 wide.
    group->addFilterPrimitive(std::make_shared<AnyPrimitive>());
    // The default region, 10 % around the members' outline, grown by 10.
    EXPECT_EQ(group->getRepaintBounds(), QRect(-20, -20, 140, 140));
}

TEST(XCompound, CloneCopiesMembersAndGroupAttributes)
{
    auto a = rectangle(0, 0, 10, 10, Qt::red), b = rectangle(20, 0, 10, 10, Qt::blue);
    auto group = groupOf({a, b});
    group->setTooltip(QStringLiteral("a group"));
    // The filter is held in a variable because the copy is later compared with this very object:
    // filters are shared, not duplicated.
    const FilterDefinitionPtr filter = std::make_shared<FilterDefinition>();
    group->setFilter(filter);
    group->setClip(ShapeBuilder::rectangle(0, 0, 15, 15));
    group->setDepth(3);
    group->setLink(QStringLiteral("http://example.org/"), QStringLiteral("_self"));

    const XComponentPtr copy = group->clone();
    ASSERT_TRUE(std::dynamic_pointer_cast<XCompound>(copy));
    // The copy and its members get ids of their own, so they can be told apart from the originals.
    EXPECT_NE(copy->getId(), group->getId());
    const XComponentList members = copy->getChildren();
    ASSERT_EQ(members.size(), 2);
    EXPECT_NE(members[0], a);
    EXPECT_NE(members[1], b);
    EXPECT_NE(members[0]->getId(), a->getId());
    // Members are new objects, but their paints are the same objects as before.
    EXPECT_EQ(members[0]->getFillPaint(), a->getFillPaint());
    EXPECT_EQ(members[1]->getFillPaint(), b->getFillPaint());
    EXPECT_EQ(members[1]->getShape(), b->getShape());
    EXPECT_EQ(copy->getTooltip(), QStringLiteral("a group"));
    EXPECT_EQ(copy->getFilter(), filter);
    // The clip is checked for presence before it is dereferenced, and it is compared by content.
    ASSERT_TRUE(copy->getClip());
    EXPECT_EQ(*copy->getClip(), *group->getClip());
    EXPECT_EQ(copy->getDepth(), 3);
    EXPECT_EQ(copy->getLinkTarget(), QStringLiteral("_self"));

    // A deep copy: moving the copy leaves the original.
    copy->translate(7, 0);
    EXPECT_TRUE(a->getTransform().isIdentity());
}

TEST(XCompound, CopyAttributesLeavesTheTargetsMembersAlone)
{
    auto source = groupOf({rectangle(0, 0, 10, 10, Qt::red)});
    source->setLocked(true);
    source->setBackgroundFill(Qt::yellow);
    source->setVisible(false);
    source->setFlagReserved(true);
    auto member = rectangle(50, 50, 10, 10, Qt::blue);
    member->translate(1, 2);
    const PaintAgentPtr memberFill = member->getFillPaint();
    auto target = groupOf({member});
    source->copyAttributesTo(*target);

    EXPECT_EQ(member->getFillPaint(), memberFill);
    EXPECT_EQ(member->getTransform(), QTransform::fromTranslate(1, 2));
    // The source group has no outline paint. If copying attributes went through the forwarding
    // setters, that empty paint would wipe out the member's default one.
    EXPECT_EQ(member->getStrokePaint(), XComponent::defaultStrokePaint());
    // The group's own settings do arrive at the target: lock, background, visibility and the
    // reserved flag.
    EXPECT_TRUE(target->isLocked());
    EXPECT_EQ(target->getBackgroundFill(), QColor(Qt::yellow));
    EXPECT_FALSE(target->isVisible());
    EXPECT_TRUE(target->isFlagReserved());
}

TEST(XCompound, PaintsItsBackgroundThenItsMembersInOrder)
{
    // The squares overlap from 40 to 60 in both directions, which is where the painting order can
    // be seen.
    auto red = rectangle(10, 10, 50, 50, Qt::red), blue = rectangle(40, 40, 50, 50, Qt::blue);
    // Without outlines, the sampled pixels show fills and background only.
    red->setStrokePaint(nullptr);
    blue->setStrokePaint(nullptr);
    red->setClip(ShapeBuilder::rectangle(0, 0, 30, 100)); // a member's clip applies
    auto group = groupOf({red, blue});
    group->setBackgroundFill(Qt::green);

    QImage image(300, 150, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    group->paint(g);
    g.end();
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 0, 0));
    // The pixel lies within the red square but right of the clip's edge at x = 30.
    EXPECT_EQ(image.pixel(50, 20), qRgb(0, 255, 0)); // clipped away: the background shows
    EXPECT_EQ(image.pixel(45, 45), qRgb(0, 0, 255)); // the later member on top
    EXPECT_EQ(image.pixel(95, 95), qRgb(255, 255, 255));
}

TEST(XCompound, DisposeDisposesTheMembers)
{
    auto a = rectangle(0, 0, 10, 10);
    auto group = groupOf({a});
    group->dispose();
    // The test still holds its own pointer to the member, so the member can be asked after the
    // group has emptied its list.
    EXPECT_TRUE(a->isDisposed());
    EXPECT_TRUE(group->getChildren().isEmpty());
}
