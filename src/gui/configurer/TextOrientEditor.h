#pragma once

#include "gui/configurer/PropertyEditor.h"

// The "Orient" tab of texts: whether the loaded text is written vertically
// and then from right to left. Its two boxes are not built yet; it keeps
// their states and enabling, which the text configurer reads and sets:
// the vertical box starts off and enabled, the right-to-left box on and
// disabled, and the right-to-left box is enabled only while the vertical
// box is enabled and on.
class TextOrientEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static TextOrientEditor *getInstance();

    explicit TextOrientEditor(QWidget *parent = nullptr);

    // Forgets element and notifier and switches the vertical box off.
    void clear() override;

    bool isVerticalSelected() const { return m_vertical; }
    void setVerticalSelected(bool selected) { m_vertical = selected; }
    bool isRightToLeftSelected() const { return m_rightToLeft; }
    void setRightToLeftSelected(bool selected) { m_rightToLeft = selected; }
    // Enables the vertical box by the flag, the right-to-left box by the
    // rule above.
    void setVerticalEnabled(bool enabled) { m_verticalEnabled = enabled; }
    bool isVerticalEnabled() const { return m_verticalEnabled; }
    bool isRightToLeftEnabled() const { return m_verticalEnabled && m_vertical; }

private:
    bool m_vertical = false;
    bool m_rightToLeft = true;
    bool m_verticalEnabled = true;
};
