#include "action/ActionRegistry.h"

#include "action/DrawAction.h"
#include "action/DrawingConstraints.h"

namespace {

constexpr std::size_t initialCapacity = 80;

ActionRegistry *s_instance = nullptr;

} // namespace

ActionRegistry::ActionRegistry()
{
    m_tools.reserve(initialCapacity);
    s_instance = this;
    registerTools();
}

ActionRegistry::~ActionRegistry()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ActionRegistry *ActionRegistry::getInstance()
{
    return s_instance;
}

void ActionRegistry::registerTools()
{
    // One row per tool, in this order: "LineTool", "RectangleTool",
    // "RoundedRectangleTool", "FixedCenterCircleTool", "FixedCenterEllipseTool",
    // "3PArcTool", "CurveTool", "PolygonTool", "RegularPolygonTool",
    // "ImageTool", "FreehandTool", "TextTool", "TextArtTool", "TableTool",
    // "DimensionTool", "MoveTool", "DuplicateTool", "RotateTool", "GroupTool",
    // "SkewTool", "HorizontalFlipTool", "VerticalFlipTool", "ScaleTool",
    // "ExtrudeTool", "DeleteTool", "UngroupTool", "WeldTool", "TrimTool",
    // "SelectTool", "EditTool", "SubEditTool", "NodeEditTool",
    // "GradientPaintTool", "BucketFill", "ObjectPaint", "Eraser_Simple",
    // "PickPaint", "StretchTool", "PanCanvas". Each tool adds its row as it
    // is written.
}

DrawAction *ActionRegistry::activateTool(const QString &key, CanvasPanel *canvas, UndoManager *undoManager)
{
    DrawAction *tool = getTool(key);
    if (!tool)
        return nullptr;
    tool->activate(canvas, undoManager);
    DrawingConstraints::getInstance().setEnabled(false);
    return tool;
}

DrawAction *ActionRegistry::getTool(const QString &key)
{
    if (!s_instance)
        return nullptr;
    const auto found = s_instance->m_tools.find(key);
    return found == s_instance->m_tools.end() ? nullptr : found->second.get();
}

void ActionRegistry::registerTool(std::unique_ptr<DrawAction> tool, const QString &key)
{
    if (!s_instance || !tool)
        return;
    s_instance->m_tools.insert_or_assign(key, std::move(tool));
}

int ActionRegistry::toolCount()
{
    return s_instance ? int(s_instance->m_tools.size()) : 0;
}
