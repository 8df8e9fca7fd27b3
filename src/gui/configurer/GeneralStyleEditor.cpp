#include "gui/configurer/GeneralStyleEditor.h"

#include "gui/configurer/PropertyEditors.h"
#include "xcomponent/XComponent.h"

GeneralStyleEditor *GeneralStyleEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->generalStyleEditor() : nullptr;
}

GeneralStyleEditor::GeneralStyleEditor(QWidget *parent) : PropertyEditor(parent) {}

void GeneralStyleEditor::clear()
{
    forgetTarget();
}

void GeneralStyleEditor::applyCurrentStyle(const XComponentPtr &element)
{
    if (!element)
        return;
    element->applyStyle(XComponent::defaultStrokePaint(), nullptr, XComponent::defaultLineStyle());
    element->setArrowStyles({});
    element->setFillOpacity(1.0f);
    element->setStrokeOpacity(1.0f);
    element->setAntiAliasing(true);
}
