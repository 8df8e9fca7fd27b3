#include "gui/configurer/TextOrientEditor.h"

#include "gui/configurer/PropertyEditors.h"

TextOrientEditor *TextOrientEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->textOrientEditor() : nullptr;
}

TextOrientEditor::TextOrientEditor(QWidget *parent) : PropertyEditor(parent) {}

void TextOrientEditor::clear()
{
    forgetTarget();
    setVerticalSelected(false);
}
