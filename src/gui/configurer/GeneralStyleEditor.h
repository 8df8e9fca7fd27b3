#pragma once

#include "gui/configurer/PropertyEditor.h"

// The "General" tab of every kind: the paints, the line style, the
// arrowheads and the opacities of the loaded element, and while none is
// loaded the current style that new elements get. Its controls are not
// built yet: it keeps the element it is loaded with, and the current style
// is the initial one (the default outline paint, no fill, the default line
// style, no arrowheads, both opacities 1.0, anti-aliasing on). It stays
// enabled when it is cleared, as idle mode edits the current style.
class GeneralStyleEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static GeneralStyleEditor *getInstance();

    explicit GeneralStyleEditor(QWidget *parent = nullptr);

    // Forgets element and notifier; the controls stay as they are.
    void clear() override;
    // Gives the element the current style; null is ignored.
    void applyCurrentStyle(const XComponentPtr &element);
};
