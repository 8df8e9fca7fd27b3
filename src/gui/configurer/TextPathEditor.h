#pragma once

#include "gui/configurer/PropertyEditor.h"

// The "Text Path" tab of texts: lays the loaded text along the outline of
// another selected element. Its controls are not built yet; it keeps the
// text it is loaded with and starts disabled.
class TextPathEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static TextPathEditor *getInstance();

    explicit TextPathEditor(QWidget *parent = nullptr);
    // Forgets element and notifier; the controls stay as they are.
    void clear() override;
};
