#pragma once

#include "gui/configurer/PropertyEditor.h"

// The "Font" tab of texts and groups: the font of the loaded text, and
// the font new texts get. Its controls are not built yet; it keeps the
// element it is loaded with.
class TextStyleEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static TextStyleEditor *getInstance();

    explicit TextStyleEditor(QWidget *parent = nullptr);
    // Forgets element and notifier; the controls stay as they are.
    void clear() override;
};
