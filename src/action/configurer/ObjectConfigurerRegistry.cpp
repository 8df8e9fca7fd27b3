#include "action/configurer/ObjectConfigurerRegistry.h"

#include "xcomponent/XComponent.h"

void ObjectConfigurerRegistry::showIdle(const QString &) {}

void ObjectConfigurerRegistry::applyCurrentStyle(const XComponentPtr &element)
{
    if (!element)
        return;
    element->applyStyle(XComponent::defaultStrokePaint(), nullptr, XComponent::defaultLineStyle());
    element->setArrowStyles({});
    element->setFillOpacity(1.0f);
    element->setStrokeOpacity(1.0f);
    element->setAntiAliasing(true);
}

void ObjectConfigurerRegistry::configure(const XComponentPtr &, QObject *) {}

void ObjectConfigurerRegistry::release(const QString &) {}

void ObjectConfigurerRegistry::hide() {}
