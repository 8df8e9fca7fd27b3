#pragma once

#include "gui/configurer/XGeneralConfigurerPane.h"

// The pane of texts and of text art (one pane object each, over the same
// editors): the general tabs, then "Font", "Text Path" and "Orient".
//
// configure loads the element into the general editors and then into the
// three text editors; the text path and orientation controls are enabled
// unless the text is laid out as markup. A new plain text (not text art)
// gets, after the general style, the font editor's font and spacing and
// the orientation editor's flags. release lets the element go from all of
// them and switches the vertical box off.
class XTextConfigurerPane : public XGeneralConfigurerPane
{
public:
    explicit XTextConfigurerPane(PropertyEditors &editors);

    void buildTabs() override;
    void configure(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    void applyCurrentStyle(const XComponentPtr &element) override;
    void release() override;
};
