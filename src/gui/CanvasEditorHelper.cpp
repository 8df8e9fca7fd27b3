/*
 * Picks the page's vertical or horizontal guide set and leaves the toggling and its repaint
 * rectangle to it.
 */
#include "gui/CanvasEditorHelper.h"

#include "page/GuideLineSet.h"
#include "page/SlideModel.h"

std::optional<QRect> CanvasEditorHelper::toggleGuide(SlideModel &page, bool vertical, int position)
{
    const GuideLineSetPtr &guides = vertical ? page.getXGuides() : page.getYGuides();
    if (!guides)
        return std::nullopt;
    return guides->toggleGuideAt(position);
}
