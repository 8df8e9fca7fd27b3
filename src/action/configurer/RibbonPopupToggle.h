#pragma once

#include "action/configurer/IconToggle.h"

#include <QPointer>

class ActionToDrawNew;
class SubPanelPopup;

// The ribbon toggle of the option panels that show the shared ribbon
// sub-panel (BrushModeEditor) in a popup: turned on, it puts the tool in
// ribbon mode with the sub-panel's stroke and opens the sub-panel below
// itself; turned off, ribbon mode ends. Binding a tool starts it in normal
// mode with the toggle off.
class RibbonPopupToggle : public IconToggle
{
    Q_OBJECT

public:
    // Where the popup opens, below the toggle's top left corner.
    static constexpr int POPUP_OFFSET_Y = 25;

    explicit RibbonPopupToggle(QWidget *parent);

    // Null for none.
    void bind(ActionToDrawNew *tool);
    SubPanelPopup *popup() const { return m_popup; }

private:
    void switched(bool on);

    SubPanelPopup *m_popup;
    QPointer<ActionToDrawNew> m_tool;
};
