/*
 * Supplies the shared flip gesture with the horizontal mirror, its key and its texts; the
 * description falls back to a fixed one when the resources have none.
 */
#include "action/ActionFlipHorizontal.h"

#include "config/UIResources.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XComponent.h"

QString ActionFlipHorizontal::key()
{
    return QStringLiteral("HorizontalFlipTool");
}

ActionFlipHorizontal::ActionFlipHorizontal() = default;

QString ActionFlipHorizontal::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Horizontal Flip"));
}

void ActionFlipHorizontal::mirror(XComponent &element, int x, int y) const
{
    // With a press at x = 100, a point at x = 30 lands at 170.
    element.flipHorizontal(float(x), float(y));
}

QString ActionFlipHorizontal::flippedText(int x, int) const
{
    return QStringLiteral("object flipped horizontally at location x=") + UnitFormatter::getInstance().formatLength(x);
}
