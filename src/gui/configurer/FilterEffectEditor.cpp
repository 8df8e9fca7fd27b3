#include "gui/configurer/FilterEffectEditor.h"

#include "gui/configurer/PropertyEditors.h"

FilterEffectEditor *FilterEffectEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->filterEffectEditor() : nullptr;
}

FilterEffectEditor::FilterEffectEditor(QWidget *parent) : PropertyEditor(parent)
{
    setControlsEnabled(false);
}

void FilterEffectEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    loadEnabling(element, notifier);
}
