/*
 * Tests references to elements and filters that are read before the thing they name. Some tests
 * read small documents through ToyReader, others create a DelayedObject, change it and resolve it
 * against a context by hand. In both cases the placeholder gives way to a copy of its target that
 * carries the changes recorded so far, while the target stays as it was. A finished deck must hold
 * no placeholder, even when an id is unknown or references form a cycle.
 */
#include "ToyDocument.h"

#include "format/DelayedObject.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"
#include "xcomponent/XCompound.h"

#include <gtest/gtest.h>

namespace {

int placeholdersIn(const PresentationModelPtr &deck)
{
    int count = 0;
    for (const SlideModelPtr &page : deck->getPages()) {
        // The cast is null for everything but a DelayedObject, so ordinary elements add 0.
        for (const XComponentPtr &element : allElements(page->getElements()))
            count += std::dynamic_pointer_cast<DelayedObject>(element) ? 1 : 0;
    }
    return count;
}

// Gives an invalid QColor when there is no paint or the paint is not a plain colour, so a
// comparison with a real colour fails instead of dereferencing null. The element itself must not
// be null.
QColor fillColour(const XComponentPtr &element)
{
    const auto paint = std::dynamic_pointer_cast<ColorPaintAgent>(element->getFillPaint());
    return paint ? paint->getColor() : QColor();
}

std::shared_ptr<ToyShape> toyShape()
{
    auto shape = std::make_shared<ToyShape>();
    shape->setShape(ShapeBuilder::rectangle(0, 0, 10, 10));
    return shape;
}

} // namespace

// The use element stands on the first page and its target on the second, so the target is unknown
// when the reference is read. The copy must take the placeholder's position between "first" and
// "last".
TEST(DelayedObjectTest, ForwardReferenceIsReplacedByARecordedCopy)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq><page><rect id=\"first\"/>"
        "<use href=\"#later\" fill=\"red\" opacity=\"0.5\" dx=\"10\" dy=\"20\"/>"
        "<rect id=\"last\"/></page>"
        "<page><rect id=\"later\" fill=\"blue\"/></page></zdq>"));
    ASSERT_TRUE(deck) << reader.reason.toStdString();
    const XComponentList &elements = deck->getPages()[0]->getElements();
    ASSERT_EQ(elements.size(), 3);
    EXPECT_EQ(elements[0]->getId(), QStringLiteral("first"));
    EXPECT_EQ(elements[2]->getId(), QStringLiteral("last"));

    const XComponentPtr original = deck->getPages()[1]->getElements().value(0);
    const XComponentPtr copy = elements[1];
    ASSERT_TRUE(std::dynamic_pointer_cast<ToyShape>(copy));
    EXPECT_NE(copy, original);
    // Two elements must not share an id, so the copy gets a new one that is not empty.
    EXPECT_NE(copy->getId(), QStringLiteral("later"));
    EXPECT_FALSE(copy->getId().isEmpty());
    // The recorded red replaces the blue of the target, and the single opacity attribute reaches
    // both fill and stroke.
    EXPECT_EQ(fillColour(copy), QColor(Qt::red));
    EXPECT_FLOAT_EQ(copy->getFillOpacity(), 0.5f);
    EXPECT_FLOAT_EQ(copy->getStrokeOpacity(), 0.5f);
    EXPECT_EQ(copy->getTransform(), TransformUtil::translation(10, 20));

    // The changes may touch only the copy; a target altered here would change every other use of
    // it.
    EXPECT_EQ(fillColour(original), QColor(Qt::blue));
    EXPECT_FLOAT_EQ(original->getFillOpacity(), 1.0f);
    EXPECT_TRUE(original->getTransform().isIdentity());
    EXPECT_EQ(placeholdersIn(deck), 0);
}

// Unresolvable references stand before and after "kept" and at both ends of the page, so removing
// one must not skip or drop its neighbours. The groups around them stay.
TEST(DelayedObjectTest, UnknownIdLeavesNothingAlsoInNestedGroups)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq><page><use href=\"#missing\"/>"
        "<g id=\"g\"><g><use href=\"#missing\"/><rect id=\"kept\"/><use href=\"#nothing\"/></g></g>"
        "<use href=\"#missing\"/></page></zdq>"));
    ASSERT_TRUE(deck) << reader.reason.toStdString();
    const XComponentList &elements = deck->getPages()[0]->getElements();
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements[0]->getId(), QStringLiteral("g"));
    const XComponentList &inner = elements[0]->getChildren().value(0)->getChildren();
    ASSERT_EQ(inner.size(), 1);
    EXPECT_EQ(inner[0]->getId(), QStringLiteral("kept"));
}

// Copying a group that still holds an open reference is the hard case: the copy must end up with
// the resolved member and not with a placeholder of its own. Each document reaches that state by
// another route.
TEST(DelayedObjectTest, NoPlaceholderStaysWhateverTheOrderOfReferences)
{
    const char *documents[] = {
        // The reference to the group comes first.
        "<zdq><page><use href=\"#grp\"/></page>"
        "<page><g id=\"grp\"><use href=\"#r\" fill=\"red\"/></g><rect id=\"r\"/></page></zdq>",
        // The group's own reference comes first.
        "<zdq><page><g id=\"grp\"><use href=\"#r\" fill=\"red\"/></g><use href=\"#grp\"/>"
        "<rect id=\"r\"/></page></zdq>",
        // A reference to a reference.
        "<zdq><page><use href=\"#u\"/><use id=\"u\" href=\"#grp\"/>"
        "<g id=\"grp\"><use href=\"#r\" fill=\"red\"/></g><rect id=\"r\"/></page></zdq>",
    };
    for (const char *document : documents) {
        SCOPED_TRACE(document);
        ToyReader reader;
        const PresentationModelPtr deck = reader.readText(QString::fromLatin1(document));
        ASSERT_TRUE(deck) << reader.reason.toStdString();
        EXPECT_EQ(placeholdersIn(deck), 0);
        // Every copy of the group holds a copy of r with the recorded fill.
        int copiesOfGroup = 0;
        for (const SlideModelPtr &page : deck->getPages()) {
            for (const XComponentPtr &element : page->getElements()) {
                if (element->getTypeName() != QStringLiteral("Group"))
                    continue;
                ++copiesOfGroup;
                ASSERT_EQ(element->getChildren().size(), 1);
                EXPECT_EQ(fillColour(element->getChildren()[0]), QColor(Qt::red));
                EXPECT_NE(element->getChildren()[0]->getId(), QStringLiteral("r"));
            }
        }
        // The group itself is counted too, so two means the original and at least one copy.
        EXPECT_GE(copiesOfGroup, 2);
    }
}

// Group a refers to b and b back to a. Inside a, the copy of b would need a again, so that inner
// reference is dropped and the copy stays an empty group next to the rect. The group b ends up
// empty as well. The group "self" loses its reference to itself and keeps the rect, and the last
// use copies it in that state, with one child.
TEST(DelayedObjectTest, ReferenceCyclesEndAndLeaveNoPlaceholder)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq><page><g id=\"a\"><use href=\"#b\"/><rect/></g><g id=\"b\"><use href=\"#a\"/></g>"
        "<g id=\"self\"><rect/><use href=\"#self\"/></g><use href=\"#self\"/></page></zdq>"));
    ASSERT_TRUE(deck) << reader.reason.toStdString();
    EXPECT_EQ(placeholdersIn(deck), 0);
    // The reference that closes a cycle is removed; the others hold copies.
    const XComponentList &elements = deck->getPages()[0]->getElements();
    ASSERT_EQ(elements.size(), 4);
    ASSERT_EQ(elements[0]->getChildren().size(), 2);
    EXPECT_EQ(elements[0]->getChildren()[0]->getTypeName(), QStringLiteral("Group"));
    EXPECT_TRUE(elements[0]->getChildren()[0]->getChildren().isEmpty());
    EXPECT_TRUE(elements[1]->getChildren().isEmpty());
    EXPECT_EQ(elements[2]->getChildren().size(), 1);
    EXPECT_EQ(elements[3]->getChildren().size(), 1);
}

// Every level holds two references to the level below, so a group at level n expands to 2^(n+1) -
// 1 elements: 3 at level 1, 8191 at level 12 and over 33 million at level 24. The text itself has
// only 73 shapes, groups and references, so the limit of 5000 can be passed only if copies are
// counted while they are made.
TEST(DelayedObjectTest, CopiesCountAgainstTheElementBudget)
{
    QString xml = QStringLiteral("<zdq><page><rect id=\"l0\"/>");
    // The second arg call fills both places marked %2, which gives each group its two references.
    for (int level = 1; level <= 24; ++level)
        xml += QStringLiteral("<g id=\"l%1\"><use href=\"#l%2\"/><use href=\"#l%2\"/></g>")
                   .arg(level)
                   .arg(level - 1);
    xml += QStringLiteral("</page></zdq>");
    ReadLimits limits;
    limits.maxElements = 5000;
    ToyReader reader(limits);
    EXPECT_FALSE(reader.readText(xml));
    EXPECT_TRUE(reader.reason.contains(QStringLiteral("more than 5000 elements"))) << reader.reason.toStdString();
}

TEST(DelayedObjectTest, RecordsChangesUntilResolved)
{
    auto placeholder = DelayedObject::create(QStringLiteral("x"));
    // Before it is resolved, a placeholder reports the unit square as its bounds and its shape.
    EXPECT_EQ(placeholder->getBounds2D(), QRectF(0, 0, 1, 1));
    EXPECT_EQ(placeholder->getShape().getBounds2D(), QRectF(0, 0, 1, 1));
    // Values outside 0 to 1 are clamped when recorded: 1.5 becomes 1, and two halvings make 0.25.
    // Without the clamp the result would be 0.375. The -1 becomes 0 and stays 0.
    placeholder->setFillOpacity(1.5f);
    placeholder->setStrokeOpacity(-1.0f);
    placeholder->multiplyOpacity(0.5f);
    placeholder->multiplyOpacity(0.5f);
    placeholder->setTransform(TransformUtil::translation(1, 0));
    placeholder->setTransform(TransformUtil::scaling(2, 2));
    placeholder->setApplyTransformAll(true);
    placeholder->setLocked(true);
    placeholder->setAntiAliasing(false);
    // The placeholder's own getters do not reflect these two calls.
    EXPECT_FALSE(placeholder->isLocked());
    EXPECT_TRUE(placeholder->isAntiAliasing());

    ToyReader reader;
    auto target = toyShape();
    target->setFillOpacity(0.8f);
    target->setStrokeOpacity(0.8f);
    reader.context.insert(QStringLiteral("x"), target);
    placeholder->resolve(reader.context);
    const XComponentPtr copy = placeholder->getResolvedObject();
    ASSERT_TRUE(copy);
    // The recorded opacity replaces the 0.8 of the target; multiplying the two would give 0.2.
    EXPECT_FLOAT_EQ(copy->getFillOpacity(), 0.25f);
    EXPECT_FLOAT_EQ(copy->getStrokeOpacity(), 0.0f);
    // Scaling was concatenated onto the translation: it applies first.
    EXPECT_EQ(copy->getTransform().map(QPointF(1, 1)), QPointF(3, 2));
    EXPECT_TRUE(copy->isApplyTransformAll());
    EXPECT_EQ(placeholder->getBounds2D(), copy->getBounds2D());

    // Later changes go to the copy.
    placeholder->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::green)));
    EXPECT_EQ(fillColour(copy), QColor(Qt::green));
    // This shift comes after the existing transform: (1,1) maps to (3,2) and then moves to (4,3).
    // Applied before the scaling it would give (5,4).
    placeholder->translate(1, 1);
    EXPECT_EQ(copy->getTransform().map(QPointF(1, 1)), QPointF(4, 3));
    // Resolving again does nothing.
    placeholder->resolve(reader.context);
    // A second copy here would lose the changes made since the first resolve.
    EXPECT_EQ(placeholder->getResolvedObject(), copy);
    EXPECT_FLOAT_EQ(target->getFillOpacity(), 0.8f);
}

// The recorded fill and translation must arrive at each member of the copied group, and the
// members of the original must keep their identity transform.
TEST(DelayedObjectTest, GroupCopyPassesChangesToItsMembers)
{
    auto group = std::make_shared<XCompound>();
    group->setChildren({toyShape(), toyShape()});
    ToyReader reader;
    reader.context.insert(QStringLiteral("grp"), group);
    auto placeholder = DelayedObject::create(QStringLiteral("grp"));
    placeholder->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    placeholder->setTransform(TransformUtil::translation(5, 0));
    placeholder->resolve(reader.context);
    const XComponentPtr copy = placeholder->getResolvedObject();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->getChildren().size(), 2);
    QSet<QString> ids = {group->getId(), copy->getId()};
    for (const XComponentPtr &member : copy->getChildren()) {
        EXPECT_EQ(fillColour(member), QColor(Qt::red));
        EXPECT_EQ(member->getTransform(), TransformUtil::translation(5, 0));
        ids.insert(member->getId());
    }
    for (const XComponentPtr &member : group->getChildren()) {
        EXPECT_TRUE(member->getTransform().isIdentity());
        ids.insert(member->getId());
    }
    // Two groups with two members each make six ids, so a copy that kept any id of the original
    // would lower the count.
    EXPECT_EQ(ids.size(), 6);
    // Changes made after resolving take the same way through the copied group to its members.
    placeholder->setStrokeOpacity(0.25f);
    for (const XComponentPtr &member : copy->getChildren())
        EXPECT_FLOAT_EQ(member->getStrokeOpacity(), 0.25f);
}

// The filters are defined after the circles that name them. Only "f" can be assigned: "empty" has
// no primitives and "missing" is never defined, and both must leave the circle without a filter
// and without a refresh.
TEST(DelayedObjectTest, FilterIsAssignedOnceItIsDefined)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq><page><circle id=\"c\" filter=\"f\"/><circle id=\"e\" filter=\"empty\"/>"
        "<circle id=\"m\" filter=\"missing\"/></page>"
        "<filter id=\"f\" count=\"2\"/><filter id=\"empty\" count=\"0\"/></zdq>"));
    ASSERT_TRUE(deck) << reader.reason.toStdString();
    const auto filtered = std::dynamic_pointer_cast<ToyShape>(reader.context.element(QStringLiteral("c")));
    ASSERT_TRUE(filtered);
    EXPECT_EQ(filtered->getFilter(), reader.context.filter(QStringLiteral("f")));
    EXPECT_TRUE(filtered->hasFilterFlag());
    // Exactly one refresh shows that the late assignment happens once.
    EXPECT_EQ(filtered->filterRefreshes, 1);
    for (const char *id : {"e", "m"}) {
        const auto plain = std::dynamic_pointer_cast<ToyShape>(reader.context.element(QString::fromLatin1(id)));
        EXPECT_FALSE(plain->getFilter()) << id;
        EXPECT_EQ(plain->filterRefreshes, 0) << id;
    }
}
