#pragma once

#include "gui/configurer/XGeneralConfigurerPane.h"

// The pane of groups: the general tabs, then "Font", with the first tab
// selected. Loading, styling and releasing go as for the general pane;
// the font editor is bound to the group too (its choices change the
// group's texts) and released with it.
class XGroupConfigurerPane : public XGeneralConfigurerPane
{
public:
    explicit XGroupConfigurerPane(PropertyEditors &editors);

    void buildTabs() override;
    void configure(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    void release() override;
};
