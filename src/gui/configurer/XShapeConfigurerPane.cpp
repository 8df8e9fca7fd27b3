/*
 * Extends the general pane by the fill transform and winding rule editors. Both are loaded after
 * the general editors and cleared before them.
 */
#include "gui/configurer/XShapeConfigurerPane.h"

#include "gui/ObjectEditTabbedPane.h"
#include "gui/configurer/PaintTransformEditor.h"
#include "gui/configurer/PropertyEditors.h"
#include "gui/configurer/WindingRuleEditor.h"
#include "paint/GradientPaintAgent.h"
#include "paint/XPatternPaintAgent.h"
#include "xcomponent/XComponent.h"

XShapeConfigurerPane::XShapeConfigurerPane(PropertyEditors &editors) : XGeneralConfigurerPane(editors) {}

bool XShapeConfigurerPane::isEditableFill(const PaintAgentPtr &paint)
{
    // A null paint fails both casts, so a shape without a fill counts as not editable, just like
    // one with a plain colour.
    return dynamic_cast<const GradientPaintAgent *>(paint.get()) != nullptr
           || dynamic_cast<const XPatternPaintAgent *>(paint.get()) != nullptr;
}

void XShapeConfigurerPane::buildTabs()
{
    XGeneralConfigurerPane::buildTabs();
    ObjectEditTabbedPane *pane = tabbedPane();
    pane->addTab(editors().paintTransformEditor(), QStringLiteral("Fill Edit"));
    pane->addTab(editors().windingRuleEditor(), QStringLiteral("Winding rule"));
}

void XShapeConfigurerPane::configure(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    XGeneralConfigurerPane::configure(element, notifier);
    // Without an element the two shape editors are neither loaded nor cleared here.
    if (!element)
        return;
    PaintTransformEditor *fillEdit = editors().paintTransformEditor();
    fillEdit->load(element, notifier);
    // Decided after load, so that the kind of fill has the last word on whether the controls are
    // enabled.
    fillEdit->setControlsEnabled(isEditableFill(element->getFillPaint()));
    editors().windingRuleEditor()->load(element, notifier);
}

void XShapeConfigurerPane::release()
{
    editors().paintTransformEditor()->clear();
    editors().windingRuleEditor()->clear();
    XGeneralConfigurerPane::release();
}
