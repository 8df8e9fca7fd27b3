/*
 * Shears the picked target about the press point, or stamps sheared clones of it in repeat mode.
 * Each drag event turns the movement since the previous event into two shear factors, composes
 * them into accumulated, redraws the preview and reports the angles. A drag does nothing until a
 * press has left pressed and target set, and resetAction drops what the gesture gathered.
 */
#include "action/ActionShear.h"

#include "action/DrawingConstraints.h"
#include "action/configurer/SkewEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/LayerBrowser.h"
#include "util/TransformUtil.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"

#include <cmath>

namespace {

// Added to the object's extent across the skew: a small object does not
// skew wildly.
constexpr float extentMargin = 50.0f;

} // namespace

QString ActionShear::key()
{
    return QStringLiteral("SkewTool");
}

ActionShear::ActionShear() = default;

QString ActionShear::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Skew"));
}

void ActionShear::resetAction()
{
    ActionToTransform::resetAction();
    accumulated.reset();
    previewShown = false;
    pressBounds = QRect();
}

void ActionShear::mousePressed(const CMouseEvent &event)
{
    ActionToTransform::mousePressed(event);
    if (!pressed || !snapshot)
        return;
    // Taken once per gesture, since the target's own bounds change as it is sheared and would
    // alter the scale in mid-drag.
    pressBounds = snapshot->getHitBounds();
    drawMarker(pressX, pressY);
}

void ActionShear::mouseDragged(const CMouseEvent &event)
{
    if (!pressed || !target || !getCanvas())
        return;
    LayerBrowser::showMessage(QString());
    const int x = event.getX();
    const int y = event.getY();
    if (previewShown)
        erasePreview();
    // In float, as the angles are shown.
    float shx = float(x - lastX) / (float(pressBounds.height()) + extentMargin);
    // With a target 100 wide, a step of 15 down gives 15 / (100 + 50) = 0.1. The margin also keeps
    // the divisor above zero for a target with no extent.
    float shy = float(y - lastY) / (float(pressBounds.width()) + extentMargin);
    if (direction == HORIZONTAL)
        shy = 0.0f;
    else if (direction == VERTICAL)
        shx = 0.0f;
    TransformUtil::shear(accumulated, double(shx), double(shy));
    if (repeatGroup) {
        if (getConstraints().acceptPoint(float(x - pressX), float(y - pressY))) {
            // The clone takes the whole accumulated shear, because the target itself has none of
            // it in this mode.
            XComponentPtr copy = target->clone();
            copy->shearAbout(accumulated.m21(), accumulated.m12(), pressX, pressY);
            addToRepeatGroup(copy);
        }
        drawPreview(*repeatGroup);
    } else {
        // Only this step's factors: the target already carries the earlier ones.
        changeTarget([&](XComponent &element) { element.shearAbout(double(shx), double(shy), pressX, pressY); });
    }
    lastX = x;
    lastY = y;
    lastXf = float(x);
    lastYf = float(y);
    const UnitFormatter &units = UnitFormatter::getInstance();
    // The factors are slopes, so atan gives the angle: a factor of 1 is 45 degrees.
    status = QStringLiteral("Skew by angle ") + units.formatDegrees(std::atan(accumulated.m21()))
             + QStringLiteral(" degrees along x and ") + units.formatDegrees(std::atan(accumulated.m12()))
             + QStringLiteral(" degrees along y");
    LayerBrowser::showMessage(status);
    previewShown = true;
}

void ActionShear::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(SkewEditorPanel::getInstance(), key());
    ActionToTransform::activate(canvas, undoManager);
}
