#include "gui/configurer/TextStyleEditor.h"

#include "gui/configurer/PropertyEditors.h"

TextStyleEditor *TextStyleEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->textStyleEditor() : nullptr;
}

TextStyleEditor::TextStyleEditor(QWidget *parent) : PropertyEditor(parent)
{
}

void TextStyleEditor::clear()
{
    forgetTarget();
}
