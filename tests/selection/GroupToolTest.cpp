/*
 * Groups objects by band and double click and by calling GroupTool::groupObjects directly, then
 * checks the group's members, its place and layer, and the undo list. The band only selects; the
 * double click makes the group, so a test must pull the band first. Locked objects are passed
 * over, and fewer than two remaining objects give no group and no undo step.
 */
#include "SelectionToolFixture.h"

#include "action/GroupTool.h"
#include "xcomponent/XCompound.h"

#include <gtest/gtest.h>

namespace {

class GroupToolTest : public SelectionToolTest
{
protected:
    GroupToolTest()
    {
        addScene();
        useTool<GroupTool>();
    }
};

} // namespace

TEST_F(GroupToolTest, ABandAndADoubleClickGroupTheSelectionOnTopOfItsLayer)
{
    band({90, 90}, {{150, 130}, {260, 160}});
    EXPECT_EQ(pageObjects(), (XComponentList{a, b, c, d})) << "the release alone changes nothing";
    // The first click of the double click keeps the selection.
    doubleClick({400, 250});

    const XComponentList objects = pageObjects();
    ASSERT_EQ(objects.size(), 3);
    // The group does not take a's old place: it goes after c and before d.
    EXPECT_EQ(objects.at(0), c);
    auto group = std::dynamic_pointer_cast<XCompound>(objects.at(1));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getChildren(), (XComponentList{a, b}));
    EXPECT_EQ(group->getDepth(), 0);
    EXPECT_EQ(objects.at(2), d);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Group (1)"));
    EXPECT_TRUE(canvas.getXorShapes().isEmpty());

    undoManager.undo();
    EXPECT_EQ(pageObjects(), (XComponentList{a, b, c, d}));
    undoManager.redo();
    EXPECT_EQ(pageObjects(), objects);
}

TEST_F(GroupToolTest, FewerThanTwoUnlockedObjectsMakeNoGroup)
{
    struct Case {
        const char *name;
        QPoint from;
        QPoint to;
    };
    const Case cases[] = {
        {"A only", {90, 90}, {160, 160}},
        {"locked C only", {290, 90}, {360, 160}},
    };
    for (const Case &c : cases) {
        band(c.from, {c.to});
        doubleClick({400, 250});
        // The loop variable hides the fixture's c, hence this->c.
        EXPECT_EQ(pageObjects(), (XComponentList{a, b, this->c, d})) << c.name;
        EXPECT_FALSE(undoManager.canUndo()) << c.name;
        EXPECT_TRUE(canvas.getXorShapes().isEmpty()) << c.name;
    }
}

TEST_F(GroupToolTest, GroupingPassesOverLockedObjectsAndLandsOnTheActiveLayer)
{
    auto above = addRect(400, 100, 20, 20, 5);
    b->setLocked(true);
    const XComponentPtr group = GroupTool::groupObjects(tool.get(), &canvas, {a, b, above});
    ASSERT_TRUE(group);
    // b is locked and dropped, which leaves a and above, just enough for a group.
    EXPECT_EQ(group->getChildren(), (XComponentList{a, above}));
    EXPECT_EQ(group->getDepth(), canvas.getActiveLayer());
    EXPECT_TRUE(canvas.containsObject(b));
    EXPECT_EQ(above->getDepth(), 5) << "a member keeps its own layer";

    EXPECT_EQ(GroupTool::groupObjects(tool.get(), &canvas, {b, c}), nullptr);
    // Still one step: the refused second call, where b and c are both locked, recorded nothing.
    EXPECT_EQ(undoManager.getUndoList().size(), 1);
}
