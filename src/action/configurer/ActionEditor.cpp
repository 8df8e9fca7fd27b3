/*
 * Suspending empties the whole shared tool-option bar, resuming adds only this panel back; both
 * refresh the bar afterwards and do nothing when there is none.
 */
#include "action/configurer/ActionEditor.h"

#include "action/configurer/ToolEditorRegistry.h"
#include "gui/ToolOptionBar.h"

ActionEditor::ActionEditor(QWidget *parent) : QWidget(parent) {}

void ActionEditor::suspendOptions()
{
    if (ToolOptionBar *bar = ToolEditorRegistry::getToolOptionBar()) {
        bar->removeAll();
        bar->refresh();
    }
}

void ActionEditor::resumeOptions()
{
    if (ToolOptionBar *bar = ToolEditorRegistry::getToolOptionBar()) {
        bar->addComponent(this);
        bar->refresh();
    }
}
