#include "gui/configurer/TextPathEditor.h"

#include "gui/configurer/PropertyEditors.h"

TextPathEditor *TextPathEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->textPathEditor() : nullptr;
}

TextPathEditor::TextPathEditor(QWidget *parent) : PropertyEditor(parent)
{
    setControlsEnabled(false);
}

void TextPathEditor::clear()
{
    forgetTarget();
}
