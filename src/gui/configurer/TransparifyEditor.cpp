#include "gui/configurer/TransparifyEditor.h"

#include "gui/configurer/PropertyEditors.h"

TransparifyEditor *TransparifyEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->transparifyEditor() : nullptr;
}

TransparifyEditor::TransparifyEditor(QWidget *parent) : PropertyEditor(parent)
{
    setControlsEnabled(false);
}
