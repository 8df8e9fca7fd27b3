#include "TransformToolFixture.h"

#include "action/ActionRegistry.h"
#include "action/configurer/CopyActionEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"

#include <gtest/gtest.h>

TEST_F(TransformToolTest, TheTransformToolsStandUnderTheirKeys)
{
    struct Row {
        const char *key;
        const char *description;
        bool hasPanel;
    };
    const Row rows[] = {
        {"MoveTool", "Move", false},
        {"DuplicateTool", "Duplicate", true},
        {"HorizontalFlipTool", "Horizontal Flip", false},
        {"VerticalFlipTool", "Vertical Flip", false},
        {"RotateTool", "Rotate", false},
        {"ScaleTool", "Scale", false},
        {"SkewTool", "Skew", false},
    };
    for (const Row &row : rows) {
        const QString key = QString::fromLatin1(row.key);
        ActionToTransform *found = useTool(key);
        ASSERT_TRUE(found) << row.key;
        EXPECT_EQ(found->getActionName(), key);
        EXPECT_EQ(found->getEditorOwner(), found);
        EXPECT_EQ(found->getDescription(), QString::fromLatin1(row.description));
        EXPECT_EQ(ToolEditorRegistry::getCurrentTool(), found);
        ActionEditor *panel = ToolEditorRegistry::getCurrentEditor();
        EXPECT_EQ(panel != nullptr, row.hasPanel) << row.key;
        if (row.hasPanel) {
            EXPECT_TRUE(dynamic_cast<CopyActionEditorPanel *>(panel)) << row.key;
        }
    }
}
