#include "action/SelectTool.h"

#include "action/SelectionActionPopup.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"

namespace {

// The menu opens this far below the pointer, in page units.
constexpr int menuDrop = 4;

} // namespace

QString SelectTool::key()
{
    return QStringLiteral("SelectTool");
}

SelectTool::SelectTool() = default;

QString SelectTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Select"));
}

void SelectTool::mousePressed(const CMouseEvent &event)
{
    if (!isFirstButton(event))
        return;
    resetAction();
    startRegion(event);
}

void SelectTool::mouseReleased(const CMouseEvent &event)
{
    if (isFirstButton(event)) {
        if (!selection.isEmpty() && event.getClickCount() < 2)
            openActionMenu(event);
        else
            resetAction();
        return;
    }
    if (selection.isEmpty())
        pickTopmost(event, true);
    else
        resetAction();
}

void SelectTool::openActionMenu(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !band)
        return;
    auto *menu = new SelectionActionPopup(canvas);
    menu->setContext(this, canvas, &selection);
    menu->setRegion(*band);
    eraseSelectionFrames();
    popupOnCanvas(*menu, *canvas, event, 0, menuDrop);
    m_actionMenu = menu;
}
