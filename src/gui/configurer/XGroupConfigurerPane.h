#pragma once

#include "gui/configurer/XGeneralConfigurerPane.h"

// The pane of groups: the general tabs, then "Font", with the first tab
// selected. Loading, styling and releasing go as for the general pane; the
// font editor has no element of its own yet.
class XGroupConfigurerPane : public XGeneralConfigurerPane
{
public:
    explicit XGroupConfigurerPane(PropertyEditors &editors);

    void buildTabs() override;
};
