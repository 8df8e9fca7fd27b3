#include "gui/configurer/TransformEditor.h"

#include "gui/configurer/PropertyEditors.h"

TransformEditor *TransformEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->transformEditor() : nullptr;
}

TransformEditor::TransformEditor(QWidget *parent) : PropertyEditor(parent)
{
    setControlsEnabled(false);
}

void TransformEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    loadEnabling(element, notifier);
}
