#include "gui/configurer/XTextConfigurerPane.h"

#include "gui/ObjectEditTabbedPane.h"
#include "gui/configurer/PropertyEditors.h"
#include "gui/configurer/TextOrientEditor.h"
#include "gui/configurer/TextPathEditor.h"
#include "gui/configurer/TextStyleEditor.h"

XTextConfigurerPane::XTextConfigurerPane(PropertyEditors &editors) : XGeneralConfigurerPane(editors) {}

void XTextConfigurerPane::buildTabs()
{
    XGeneralConfigurerPane::buildTabs();
    ObjectEditTabbedPane *pane = tabbedPane();
    pane->addTab(editors().textStyleEditor(), QStringLiteral("Font"));
    pane->addTab(editors().textPathEditor(), QStringLiteral("Text Path"));
    pane->addTab(editors().textOrientEditor(), QStringLiteral("Orient"));
}
