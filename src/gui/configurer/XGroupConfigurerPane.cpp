/*
 * Extends the general pane by the font editor, which is bound after the general editors are loaded
 * and let go before they are cleared.
 */
#include "gui/configurer/XGroupConfigurerPane.h"

#include "gui/ObjectEditTabbedPane.h"
#include "gui/configurer/PropertyEditors.h"
#include "gui/configurer/TextStyleEditor.h"

XGroupConfigurerPane::XGroupConfigurerPane(PropertyEditors &editors) : XGeneralConfigurerPane(editors) {}

void XGroupConfigurerPane::buildTabs()
{
    XGeneralConfigurerPane::buildTabs();
    ObjectEditTabbedPane *pane = tabbedPane();
    pane->addTab(editors().textStyleEditor(), QStringLiteral("Font"));
    // Index 0 is "General". Since configure and showIdle both rebuild the tabs, each of them
    // starts there again.
    pane->setCurrentIndex(0);
}

void XGroupConfigurerPane::configure(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    XGeneralConfigurerPane::configure(element, notifier);
    editors().textStyleEditor()->setTarget(notifier, element);
}

void XGroupConfigurerPane::release()
{
    editors().textStyleEditor()->clearTarget();
    XGeneralConfigurerPane::release();
}
