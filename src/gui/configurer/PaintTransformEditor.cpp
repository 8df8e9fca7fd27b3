#include "gui/configurer/PaintTransformEditor.h"

#include "gui/configurer/PropertyEditors.h"

PaintTransformEditor *PaintTransformEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->paintTransformEditor() : nullptr;
}

PaintTransformEditor::PaintTransformEditor(QWidget *parent) : PropertyEditor(parent)
{
    setControlsEnabled(false);
}
