/*
 * Connects tools, their option panels and the bar through static functions that look up the
 * registry on each call. showEditorFor finds the panel by the tool's action name, records it as
 * current, binds it and puts it on the bar. Suspending and resuming then act on that current
 * panel, guarded by one flag so that repeated calls do nothing. Panels, tool and bar are held
 * weakly, so one destroyed elsewhere reads as null.
 */
#include "action/configurer/ToolEditorRegistry.h"

#include "action/DrawAction.h"
#include "action/configurer/ActionEditor.h"
#include "gui/ApplicationOwner.h"
#include "gui/ToolOptionBar.h"

namespace {

constexpr qsizetype initialCapacity = 20;

QPointer<ToolOptionBar> s_toolOptionBar;

} // namespace

ToolEditorRegistry::ToolEditorRegistry()
{
    m_editorMap.reserve(initialCapacity);
}

ToolEditorRegistry::~ToolEditorRegistry()
{
    // A panel already destroyed elsewhere reads null here, and deleting null does nothing.
    for (const QPointer<ActionEditor> &panel : std::as_const(m_panels))
        delete panel.data();
}

ToolEditorRegistry *ToolEditorRegistry::getInstance()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->toolEditorRegistry() : nullptr;
}

void ToolEditorRegistry::registerEditor(ActionEditor *panel, const QString &toolKey)
{
    ToolEditorRegistry *registry = getInstance();
    if (!registry || !panel)
        return;
    registry->m_editorMap.insert(toolKey, panel);
    // A panel registered under several keys gets several map entries but one place in this list. A
    // replaced panel stays listed, so it is still deleted at the end.
    if (!registry->m_panels.contains(panel))
        registry->m_panels.append(panel);
}

void ToolEditorRegistry::showEditorFor(DrawAction *tool)
{
    ToolEditorRegistry *registry = getInstance();
    if (!registry)
        return;
    // Recorded before the lookup, so a tool without a panel still becomes the current one.
    registry->m_currentTool = tool;
    ActionEditor *panel = tool ? registry->m_editorMap.value(tool->getActionName()).data() : nullptr;
    registry->m_currentEditor = panel;
    if (!panel)
        return;
    // Bound before it joins the bar, so the panel already belongs to the new tool when the bar is
    // refreshed.
    panel->setAssociatedAction(tool);
    if (ToolOptionBar *bar = getToolOptionBar())
        bar->addComponent(panel);
    refreshBar();
}

void ToolEditorRegistry::removeEditor()
{
    if (!getInstance())
        return;
    // Must precede emptying the bar, so that the panel does not leave it with its options
    // suspended. The current panel and tool stay recorded afterwards.
    resumeCurrentEditor();
    if (ToolOptionBar *bar = getToolOptionBar())
        bar->removeAll();
    refreshBar();
}

void ToolEditorRegistry::resumeCurrentEditor()
{
    ToolEditorRegistry *registry = getInstance();
    // Without a current panel the flag keeps its value; the same holds when suspending.
    if (!registry || !registry->m_currentEditor || !registry->m_editorSuspended)
        return;
    registry->m_editorSuspended = false;
    registry->m_currentEditor->resumeOptions();
}

void ToolEditorRegistry::suspendCurrentEditor()
{
    ToolEditorRegistry *registry = getInstance();
    if (!registry || !registry->m_currentEditor || registry->m_editorSuspended)
        return;
    registry->m_editorSuspended = true;
    registry->m_currentEditor->suspendOptions();
}

DrawAction *ToolEditorRegistry::getCurrentTool()
{
    ToolEditorRegistry *registry = getInstance();
    return registry ? registry->m_currentTool.data() : nullptr;
}

ActionEditor *ToolEditorRegistry::getCurrentEditor()
{
    ToolEditorRegistry *registry = getInstance();
    return registry ? registry->m_currentEditor.data() : nullptr;
}

bool ToolEditorRegistry::isEditorSuspended()
{
    ToolEditorRegistry *registry = getInstance();
    // Without a registry the answer is true, matching the flag's starting value.
    return !registry || registry->m_editorSuspended;
}

ActionEditor *ToolEditorRegistry::getEditor(const QString &toolKey)
{
    ToolEditorRegistry *registry = getInstance();
    return registry ? registry->m_editorMap.value(toolKey).data() : nullptr;
}

void ToolEditorRegistry::setToolOptionBar(ToolOptionBar *bar)
{
    s_toolOptionBar = bar;
}

ToolOptionBar *ToolEditorRegistry::getToolOptionBar()
{
    return s_toolOptionBar.data();
}

void ToolEditorRegistry::refreshBar()
{
    if (ToolOptionBar *bar = getToolOptionBar())
        bar->refresh();
}
