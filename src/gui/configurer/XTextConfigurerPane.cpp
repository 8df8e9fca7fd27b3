/*
 * Extends the general pane by the editors for font, text path and orientation. In configure they
 * are bound to the edited element; in applyCurrentStyle the font and orientation editors serve as
 * the source of a new text's style.
 */
#include "gui/configurer/XTextConfigurerPane.h"

#include "gui/ObjectEditTabbedPane.h"
#include "gui/configurer/PropertyEditors.h"
#include "gui/configurer/TextOrientEditor.h"
#include "gui/configurer/TextPathEditor.h"
#include "gui/configurer/TextStyleEditor.h"
#include "xcomponent/XText.h"
#include "xcomponent/XTextArt.h"

XTextConfigurerPane::XTextConfigurerPane(PropertyEditors &editors) : XGeneralConfigurerPane(editors) {}

void XTextConfigurerPane::buildTabs()
{
    XGeneralConfigurerPane::buildTabs();
    ObjectEditTabbedPane *pane = tabbedPane();
    pane->addTab(editors().textStyleEditor(), QStringLiteral("Font"));
    pane->addTab(editors().textPathEditor(), QStringLiteral("Text Path"));
    pane->addTab(editors().textOrientEditor(), QStringLiteral("Orient"));
}

void XTextConfigurerPane::configure(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    XGeneralConfigurerPane::configure(element, notifier);
    editors().textStyleEditor()->setTarget(notifier, element);
    // The font editor is bound to whatever comes in, even null; the path and orientation editors
    // need an actual XText.
    const auto *text = dynamic_cast<const XText *>(element.get());
    if (!text)
        return;
    TextPathEditor *path = editors().textPathEditor();
    path->load(element, notifier);
    // Set after load, so that a text laid out as markup ends up with its path controls disabled.
    path->setControlsEnabled(!text->isLaidOutAsMarkup());
    editors().textOrientEditor()->setTarget(notifier, element);
}

void XTextConfigurerPane::applyCurrentStyle(const XComponentPtr &element)
{
    XGeneralConfigurerPane::applyCurrentStyle(element);
    // Text art stops here with the general style alone, and so does a null element, for which the
    // first cast gives null.
    if (!dynamic_cast<const XText *>(element.get()) || dynamic_cast<const XTextArt *>(element.get()))
        return;
    // The setters lay the text out again; the rendering follows.
    editors().textStyleEditor()->applyStyleTo(element);
    editors().textOrientEditor()->copyTo(element);
    element->invalidateRendering();
}

void XTextConfigurerPane::release()
{
    // The text editors let go first, then the base class drops the element and clears the general
    // editors.
    editors().textStyleEditor()->clearTarget();
    editors().textPathEditor()->clear();
    editors().textOrientEditor()->clearTarget();
    XGeneralConfigurerPane::release();
}
