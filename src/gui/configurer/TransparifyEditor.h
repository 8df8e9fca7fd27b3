#pragma once

#include "gui/configurer/PropertyEditor.h"

// The "Image" tab of every kind: makes colours of the element's image
// transparent. Its controls are not built yet; it keeps the element it is
// loaded with and starts disabled.
class TransparifyEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static TransparifyEditor *getInstance();

    explicit TransparifyEditor(QWidget *parent = nullptr);
};
