#pragma once

#include "gui/configurer/XGeneralConfigurerPane.h"

#include "paint/PaintAgent.h"

// The pane of shapes: the general tabs, then "Fill Edit" and "Winding
// rule". A shape's Fill Edit tab is enabled exactly while its fill is a
// gradient or an object pattern, the paints whose transform it edits.
class XShapeConfigurerPane : public XGeneralConfigurerPane
{
public:
    explicit XShapeConfigurerPane(PropertyEditors &editors);

    void buildTabs() override;
    void configure(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    // Also clears the Fill Edit and Winding rule editors ("nonzero" shown).
    void release() override;

    // A gradient or an object-pattern paint.
    static bool isEditableFill(const PaintAgentPtr &paint);
};
