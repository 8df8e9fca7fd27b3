#pragma once

#include <QRect>

#include <optional>

class SlideModel;

// What the editor's commands and the rulers do alike to a page.
class CanvasEditorHelper
{
public:
    CanvasEditorHelper() = delete;

    // Toggles a guide at `position` in the page's set of vertical guides
    // (`vertical`) or of horizontal ones: a guide within 1 goes, else one is
    // added while fewer than 49 are set. The set is edited in place, so a
    // page that shares it shows the change too. Answers the page rectangle
    // to repaint, none when nothing changed.
    static std::optional<QRect> toggleGuide(SlideModel &page, bool vertical, int position);
};
