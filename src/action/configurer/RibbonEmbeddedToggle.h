#pragma once

#include "action/configurer/IconToggle.h"

#include <QPointer>

class ActionToDrawNew;
class QBoxLayout;

// The ribbon toggle of the option panels that hold the shared ribbon
// sub-panel (BrushModeEditor) themselves, right after the toggle: the
// sub-panel is usable while the toggle is on, and the tool is in ribbon
// mode as long. Binding a tool takes the sub-panel back from whichever
// panel had it last and starts the tool in normal mode with the
// sub-panel's stroke; width and cap are kept from one binding to the next.
class RibbonEmbeddedToggle : public IconToggle
{
    Q_OBJECT

public:
    // The toggle's panel lays it out in `layout`, which receives the
    // sub-panel after it.
    RibbonEmbeddedToggle(QWidget *parent, QBoxLayout *layout, QSize size = DEFAULT_SIZE);

    // Null for none.
    void bind(ActionToDrawNew *tool);

private:
    void switched(bool on);

    QBoxLayout *m_layout;
    QPointer<ActionToDrawNew> m_tool;
};
