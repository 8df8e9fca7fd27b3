/*
 * Checks, for nine transform tools, that the key finds a tool with the expected name and
 * description and that choosing it brings up its own option panel, or none. One table drives one
 * loop, and a failed lookup ends the test, since the checks after it use the tool.
 */
#include "TransformToolFixture.h"

#include "action/ActionRegistry.h"
#include "action/configurer/CopyActionEditorPanel.h"
#include "action/configurer/DxDyTracerEditorPanel.h"
#include "action/configurer/ExtrudeEditorPanel.h"
#include "action/configurer/RotateTracerEditorPanel.h"
#include "action/configurer/ScaleTracerEditorPanel.h"
#include "action/configurer/SkewEditorPanel.h"
#include "action/configurer/StretchEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"

#include <gtest/gtest.h>

namespace {

// Gives the table one function type for unrelated panel classes. A null panel yields false, so a
// tool whose panel is absent fails its row.
template <typename Panel>
bool isA(ActionEditor *panel)
{
    return dynamic_cast<Panel *>(panel) != nullptr;
}

} // namespace

TEST_F(TransformToolTest, TheTransformToolsStandUnderTheirKeys)
{
    struct Row {
        const char *key;
        const char *description;
        // Whether the current panel is the tool's; null for none.
        bool (*isItsPanel)(ActionEditor *panel);
    };
    // The order helps: the flip tools follow Duplicate, which has a panel, so their null check
    // also shows that the previous panel is cleared.
    const Row rows[] = {
        {"MoveTool", "Move", &isA<DxDyTracerEditorPanel>},
        {"DuplicateTool", "Duplicate", &isA<CopyActionEditorPanel>},
        {"HorizontalFlipTool", "Horizontal Flip", nullptr},
        {"VerticalFlipTool", "Vertical Flip", nullptr},
        {"RotateTool", "Rotate", &isA<RotateTracerEditorPanel>},
        {"ScaleTool", "Scale", &isA<ScaleTracerEditorPanel>},
        {"SkewTool", "Skew", &isA<SkewEditorPanel>},
        {"ExtrudeTool", "Extrude", &isA<ExtrudeEditorPanel>},
        {"StretchTool", "Stretch", &isA<StretchEditorPanel>},
    };
    for (const Row &row : rows) {
        const QString key = QString::fromLatin1(row.key);
        ActionToTransform *found = useTool(key);
        ASSERT_TRUE(found) << row.key;
        EXPECT_EQ(found->getActionName(), key);
        EXPECT_EQ(found->getEditorOwner(), found);
        EXPECT_EQ(found->getDescription(), QString::fromLatin1(row.description));
        // Choosing the tool is enough to make it current here; no separate call shows the panel.
        EXPECT_EQ(ToolEditorRegistry::getCurrentTool(), found);
        ActionEditor *panel = ToolEditorRegistry::getCurrentEditor();
        if (row.isItsPanel)
            EXPECT_TRUE(row.isItsPanel(panel)) << row.key;
        else
            EXPECT_FALSE(panel) << row.key;
    }
}
