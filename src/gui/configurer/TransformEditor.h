#pragma once

#include "gui/configurer/PropertyEditor.h"

// The "Transform" tab of every kind: one numeric transform at a time
// applied to the loaded element. Its operations are not built yet; it
// keeps the element it is loaded with and is disabled until then.
class TransformEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static TransformEditor *getInstance();

    explicit TransformEditor(QWidget *parent = nullptr);

    // Nothing without an element; else enables the controls and keeps
    // element and notifier.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
};
