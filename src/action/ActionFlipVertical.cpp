/*
 * Supplies the shared flip gesture with the vertical mirror, its key and its texts; the
 * description falls back to a fixed one when the resources have none.
 */
#include "action/ActionFlipVertical.h"

#include "config/UIResources.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XComponent.h"

QString ActionFlipVertical::key()
{
    return QStringLiteral("VerticalFlipTool");
}

ActionFlipVertical::ActionFlipVertical() = default;

QString ActionFlipVertical::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Vertical Flip"));
}

void ActionFlipVertical::mirror(XComponent &element, int x, int y) const
{
    // With a press at y = 100, a point at y = 30 lands at 170.
    element.flipVertical(float(x), float(y));
}

QString ActionFlipVertical::flippedText(int, int y) const
{
    return QStringLiteral("object flipped vertically at location y=") + UnitFormatter::getInstance().formatLength(y);
}
