/*
 * Selects each of the five selection tools by its key and checks the name, description, quick tip
 * and editor state that go with it. The fixture's useTool makes the found tool listen to the
 * canvas, and the checks after it read the message line and the registry's current tool, so they
 * depend on that call coming first.
 */
#include "SelectionToolFixture.h"

#include "action/configurer/ToolEditorRegistry.h"

#include <gtest/gtest.h>

TEST_F(SelectionToolTest, TheToolsStandUnderTheirKeysWithTheirTexts)
{
    struct Row {
        const char *key;
        const char *description;
        const char *quickTipStart;
    };
    const Row rows[] = {
        {"SelectTool", "Select", "Click and drag the mouse to define a region on canvas."},
        {"GroupTool", "Group", "Click and drag mouse to define a region"},
        {"UngroupTool", "Ungroup", "Click on an object-group to ungroup the objects."},
        {"DeleteTool", "Delete", "Click on an object to delete it."},
        {"PanCanvas", "Pan Canvas", "Click and drag on any location on canvas to pan the whole canvas."},
    };
    for (const Row &row : rows) {
        const QString key = QString::fromLatin1(row.key);
        DrawAction *found = useTool(key);
        ASSERT_TRUE(found) << row.key;
        EXPECT_EQ(found->getActionName(), key);
        EXPECT_EQ(found->getEditorOwner(), found);
        EXPECT_EQ(found->getDescription(), QString::fromLatin1(row.description));
        // Only the beginning of the tip is compared, so its later text can change without touching
        // this table.
        EXPECT_TRUE(message().startsWith(QString::fromLatin1(row.quickTipStart))) << row.key;
        EXPECT_EQ(ToolEditorRegistry::getCurrentTool(), found);
        EXPECT_EQ(ToolEditorRegistry::getCurrentEditor(), nullptr) << row.key << " has no option panel";
    }
}
