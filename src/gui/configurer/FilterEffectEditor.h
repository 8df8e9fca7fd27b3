#pragma once

#include "gui/configurer/PropertyEditor.h"

// The "Effect" tab of every kind: the filter of the loaded element. Its
// controls are not built yet; it keeps the element it is loaded with and
// is disabled until then.
class FilterEffectEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static FilterEffectEditor *getInstance();

    explicit FilterEffectEditor(QWidget *parent = nullptr);

    // Nothing without an element; else enables the controls and keeps
    // element and notifier.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
};
