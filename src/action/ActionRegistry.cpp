#include "action/ActionRegistry.h"

#include "action/ActionAdd.h"
#include "action/ActionBucketFill.h"
#include "action/ActionCopy.h"
#include "action/ActionDraw3PArc.h"
#include "action/ActionDrawCircle.h"
#include "action/ActionDrawDimensionLine.h"
#include "action/ActionDrawEllipse.h"
#include "action/ActionDrawImage.h"
#include "action/ActionDrawLine.h"
#include "action/ActionDrawPolygon.h"
#include "action/ActionDrawRect.h"
#include "action/ActionDrawRoundRect.h"
#include "action/ActionDrawText.h"
#include "action/ActionEdit.h"
#include "action/ActionFillOrBrush.h"
#include "action/ActionFlipHorizontal.h"
#include "action/ActionFlipVertical.h"
#include "action/ActionMove.h"
#include "action/ActionMovePoint.h"
#include "action/ActionPickPaint.h"
#include "action/ActionRotate.h"
#include "action/ActionScale.h"
#include "action/ActionShear.h"
#include "action/ActionStretch.h"
#include "action/ActionSubEdit.h"
#include "action/ActionSubstract.h"
#include "action/CurveTool.h"
#include "action/DeleteTool.h"
#include "action/DrawAction.h"
#include "action/DrawingConstraints.h"
#include "action/ExtrudeTool.h"
#include "action/FreehandTool.h"
#include "action/GradientPaintAction.h"
#include "action/GroupTool.h"
#include "action/PanCanvasTool.h"
#include "action/RegularPolygonTool.h"
#include "action/SelectTool.h"
#include "action/SimpleEraserTool.h"
#include "action/TableTool.h"
#include "action/TextArtTool.h"
#include "action/UngroupTool.h"
#include "gui/ApplicationOwner.h"

namespace {

constexpr std::size_t initialCapacity = 80;

} // namespace

ActionRegistry::ActionRegistry()
{
    m_tools.reserve(initialCapacity);
    registerTools();
}

ActionRegistry::~ActionRegistry() = default;

ActionRegistry *ActionRegistry::getInstance()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->actionRegistry() : nullptr;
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
    // "PickPaint", "StretchTool", "PanCanvas"; each added with
    // add(std::make_shared<Tool>(), key) as the tool is written.
    add(std::make_shared<ActionDrawRect>(), ActionDrawRect::key());
    // The transform tools.
    add(std::make_shared<ActionMove>(), ActionMove::key());
    add(std::make_shared<ActionCopy>(), ActionCopy::key());
    add(std::make_shared<ActionFlipHorizontal>(), ActionFlipHorizontal::key());
    add(std::make_shared<ActionFlipVertical>(), ActionFlipVertical::key());
    // The drag shapes.
    add(std::make_shared<ActionDrawLine>(), ActionDrawLine::key());
    add(std::make_shared<ActionDrawRoundRect>(), ActionDrawRoundRect::key());
    add(std::make_shared<ActionDrawCircle>(), ActionDrawCircle::key());
    add(std::make_shared<ActionDrawEllipse>(), ActionDrawEllipse::key());
    add(std::make_shared<RegularPolygonTool>(), RegularPolygonTool::key());
    add(std::make_shared<TableTool>(), TableTool::key());
    // The rotate, skew and scale tools.
    add(std::make_shared<ActionRotate>(), ActionRotate::key());
    add(std::make_shared<ActionShear>(), ActionShear::key());
    add(std::make_shared<ActionScale>(), ActionScale::key());
    // Selection, structure and view.
    add(std::make_shared<SelectTool>(), SelectTool::key());
    add(std::make_shared<GroupTool>(), GroupTool::key());
    add(std::make_shared<UngroupTool>(), UngroupTool::key());
    add(std::make_shared<DeleteTool>(), DeleteTool::key());
    add(std::make_shared<PanCanvasTool>(), PanCanvasTool::key());
    // The freehand and polygon tools.
    add(std::make_shared<FreehandTool>(), FreehandTool::key());
    add(std::make_shared<ActionDrawPolygon>(), ActionDrawPolygon::key());
    // The curve tool.
    add(std::make_shared<CurveTool>(), CurveTool::key());
    // The text, text-art and image tools.
    add(std::make_shared<ActionDrawText>(), ActionDrawText::key());
    add(std::make_shared<TextArtTool>(), TextArtTool::key());
    add(std::make_shared<ActionDrawImage>(), ActionDrawImage::key());
    // The edit, sub-edit and node edit tools.
    add(std::make_shared<ActionEdit>(), ActionEdit::key());
    add(std::make_shared<ActionSubEdit>(), ActionSubEdit::key());
    add(std::make_shared<ActionMovePoint>(), ActionMovePoint::key());
    // The three-point arc tool.
    add(std::make_shared<ActionDraw3PArc>(), ActionDraw3PArc::key());
    // Welding.
    add(std::make_shared<ActionAdd>(), ActionAdd::key());

    // The dimension line tool.
    add(std::make_shared<ActionDrawDimensionLine>(), ActionDrawDimensionLine::key());

    // The object paint and gradient paint tools.
    add(std::make_shared<ActionFillOrBrush>(), ActionFillOrBrush::key());
    add(std::make_shared<GradientPaintAction>(), GradientPaintAction::key());

    // The section fill tool.
    add(std::make_shared<ActionBucketFill>(), ActionBucketFill::key());

    // The paint picker.
    add(std::make_shared<ActionPickPaint>(), ActionPickPaint::key());

    // The cutting tools: the eraser and trimming.
    add(std::make_shared<SimpleEraserTool>(), SimpleEraserTool::key());
    add(std::make_shared<ActionSubstract>(), ActionSubstract::key());

    // The extrude and stretch tools.
    add(std::make_shared<ExtrudeTool>(), ExtrudeTool::key());
    add(std::make_shared<ActionStretch>(), ActionStretch::key());
}

void ActionRegistry::add(const std::shared_ptr<DrawAction> &tool, const QString &key)
{
    if (tool)
        m_tools.insert_or_assign(key, tool);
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
    ActionRegistry *registry = getInstance();
    if (!registry)
        return nullptr;
    const auto found = registry->m_tools.find(key);
    return found == registry->m_tools.end() ? nullptr : found->second.get();
}

void ActionRegistry::registerTool(const std::shared_ptr<DrawAction> &tool, const QString &key)
{
    if (ActionRegistry *registry = getInstance())
        registry->add(tool, key);
}

int ActionRegistry::toolCount()
{
    ActionRegistry *registry = getInstance();
    return registry ? int(registry->m_tools.size()) : 0;
}
