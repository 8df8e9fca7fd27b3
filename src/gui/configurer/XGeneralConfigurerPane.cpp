/*
 * Fills the shared tabbed pane with the four general editors and passes the edited element on to
 * them. Both configure and showIdle rebuild the tabs first, through the virtual buildTabs, so a
 * subclass's extra tabs appear in either case. After that configure loads the editors, and release
 * clears them again.
 */
#include "gui/configurer/XGeneralConfigurerPane.h"

#include "gui/ObjectEditTabbedPane.h"
#include "gui/configurer/FilterEffectEditor.h"
#include "gui/configurer/GeneralStyleEditor.h"
#include "gui/configurer/PropertyEditors.h"
#include "gui/configurer/TransformEditor.h"
#include "gui/configurer/TransparifyEditor.h"

XGeneralConfigurerPane::XGeneralConfigurerPane(PropertyEditors &editors) : m_editors(editors) {}

ObjectEditTabbedPane *XGeneralConfigurerPane::tabbedPane()
{
    return ObjectEditTabbedPane::getInstance();
}

void XGeneralConfigurerPane::buildTabs()
{
    ObjectEditTabbedPane *pane = tabbedPane();
    // Removing a tab keeps its editor.
    pane->clear();
    pane->addTab(m_editors.generalStyleEditor(), QStringLiteral("General"));
    pane->addTab(m_editors.transformEditor(), QStringLiteral("Transform"));
    pane->addTab(m_editors.filterEffectEditor(), QStringLiteral("Effect"));
    pane->addTab(m_editors.transparifyEditor(), QStringLiteral("Image"));
}

void XGeneralConfigurerPane::configure(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    buildTabs();
    m_element = element;
    m_editors.transformEditor()->setControlsEnabled(true);
    m_editors.filterEffectEditor()->setControlsEnabled(true);
    // Kept as a handle instead of a pointer; getNotifier resolves it at each call. A null notifier
    // is stored as an empty handle.
    m_notifier = notifier ? notifier->handle() : ObjectEditNotifier::Handle();
    m_editors.generalStyleEditor()->load(element, notifier);
    if (element) {
        m_editors.transformEditor()->setControlsEnabled(true);
        m_editors.transformEditor()->load(element, notifier);
        m_editors.filterEffectEditor()->load(element, notifier);
        // Comes after load, so that the controls end up enabled whatever state load left them in.
        m_editors.filterEffectEditor()->setControlsEnabled(true);
    }
    m_editors.transparifyEditor()->load(element, notifier);
    tabbedPane()->setVisible(true);
}

void XGeneralConfigurerPane::applyCurrentStyle(const XComponentPtr &element)
{
    m_editors.generalStyleEditor()->applyCurrentStyle(element);
}

void XGeneralConfigurerPane::release()
{
    // The pane drops its own references first, then the editors drop theirs; the tabs themselves
    // stay in place until the next buildTabs.
    m_notifier.reset();
    m_element.reset();
    m_editors.generalStyleEditor()->clear();
    m_editors.transformEditor()->clear();
    m_editors.filterEffectEditor()->clear();
    m_editors.transparifyEditor()->clear();
}

void XGeneralConfigurerPane::showIdle()
{
    buildTabs();
    m_editors.transformEditor()->setControlsEnabled(false);
    m_editors.filterEffectEditor()->setControlsEnabled(false);
    m_editors.transparifyEditor()->setControlsEnabled(false);
    tabbedPane()->setVisible(true);
}
