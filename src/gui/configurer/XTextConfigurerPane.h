#pragma once

#include "gui/configurer/XGeneralConfigurerPane.h"

// The pane of texts and of text art (one pane object each, over the same
// editors): the general tabs, then "Font", "Text Path" and "Orient".
// Loading, styling and releasing go as for the general pane; the font,
// text path and orientation editors have no element of their own yet.
class XTextConfigurerPane : public XGeneralConfigurerPane
{
public:
    explicit XTextConfigurerPane(PropertyEditors &editors);

    void buildTabs() override;
};
