/*
 * Builds the outline of a grid from the drag's offsets. Each step normalises the offsets into a
 * rectangle, then rebuilds the trace path from that rectangle and the two lists of fractions, and
 * returns it with a size text. Nothing of an earlier step's path is kept.
 */
#include "action/TableTool.h"

#include "action/configurer/TableActionEditor.h"
#include "config/UIResources.h"
#include "util/ShapeBuilder.h"

#include <cstdlib>

namespace {

const QList<float> &thirds()
{
    static const QList<float> fractions{0.3333f, 0.6666f};
    return fractions;
}

} // namespace

QString TableTool::key()
{
    return QStringLiteral("TableTool");
}

// Both directions start with two inner lines, which makes three columns and three rows of nearly
// equal size.
TableTool::TableTool() : columnFractions(thirds()), rowFractions(thirds()) {}

QString TableTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Grid"));
}

ActionEditor *TableTool::createEditor()
{
    return new TableActionEditor;
}

std::optional<ActionToDrawNew::DragStep> TableTool::buildDragStep(int dx, int dy)
{
    // A drag to the left or upwards gives negative offsets, so the corner moves and the size stays
    // positive: dx = -90, dy = 60 becomes the rectangle at (-90, 0), 90 wide and 60 high.
    currentRect = QRect(std::min(dx, 0), std::min(dy, 0), std::abs(dx), std::abs(dy));
    const float x = float(currentRect.x());
    const float y = float(currentRect.y());
    const float width = float(currentRect.width());
    const float height = float(currentRect.height());
    tracePath.reset();
    tracePath.append(ShapeBuilder::rectangle(x, y, width, height), false);
    // The products in single precision: 0.3333 of 90 is 29.997.
    for (const float f : std::as_const(columnFractions)) {
        // For x = -90 and width 90 the default lines stand at about -60.003 and -30.006. An empty
        // list draws no column lines.
        tracePath.moveTo(x + f * width, y);
        tracePath.lineTo(x + f * width, y + height);
    }
    for (const float f : std::as_const(rowFractions)) {
        tracePath.moveTo(x, y + f * height);
        tracePath.lineTo(x + width, y + f * height);
    }
    return DragStep{ribbonIfOn(tracePath), ShapeOrigin(),
                    sizeText(QStringLiteral("rectangle width"), QStringLiteral("height"), std::abs(dx),
                             std::abs(dy))};
}
