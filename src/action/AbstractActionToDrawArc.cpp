/*
 * Supplies the tools that draw about a fixed centre with their outline, their message text and one
 * option panel between them. The arc settings are static, so a value set through one tool also
 * shapes what the other draws next.
 */
#include "action/AbstractActionToDrawArc.h"

#include "action/ActionDrawCircle.h"
#include "action/ActionDrawEllipse.h"
#include "action/configurer/ArcEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "util/ShapeBuilder.h"
#include "util/UnitFormatter.h"

float AbstractActionToDrawArc::arcStart = AbstractActionToDrawArc::DEFAULT_ARC_START;
float AbstractActionToDrawArc::arcExtent = AbstractActionToDrawArc::DEFAULT_ARC_EXTENT;
int AbstractActionToDrawArc::arcType = AbstractActionToDrawArc::WHOLE_ELLIPSE;

ShapeOrigin AbstractActionToDrawArc::arcShape(float x, float y, float width, float height)
{
    // The shape is built from centre and radii: the box (10, 20, 100, 60) gives radii 50 and 30
    // about (60, 50).
    const float rx = width / 2.0f;
    const float ry = height / 2.0f;
    const float cx = x + rx;
    const float cy = y + ry;
    switch (arcType) {
    case ShapeBuilder::ARC_OPEN:
    case ShapeBuilder::ARC_CHORD:
    case ShapeBuilder::ARC_PIE:
        return ShapeOrigin::arc(cx, cy, rx, ry, arcStart, arcExtent, arcType);
    default:
        return ShapeOrigin::ellipse(cx, cy, rx, ry);
    }
}

QString AbstractActionToDrawArc::centreText(const QString &name) const
{
    const UnitFormatter &units = UnitFormatter::getInstance();
    return name + QStringLiteral(" center fixed at (") + units.formatLength(pressX) + QStringLiteral(",")
           + units.formatLength(pressY) + QStringLiteral("); ");
}

ActionEditor *AbstractActionToDrawArc::createEditor()
{
    // Either tool may ask first, so both keys are tried before a panel is made.
    const QString keys[] = {ActionDrawCircle::key(), ActionDrawEllipse::key()};
    for (const QString &key : keys) {
        if (ActionEditor *shared = ToolEditorRegistry::getEditor(key))
            return shared;
    }
    auto *panel = new ArcEditorPanel;
    // With both keys registered, a later call from either tool finds this panel in the loop above.
    for (const QString &key : keys)
        ToolEditorRegistry::registerEditor(panel, key);
    return panel;
}
