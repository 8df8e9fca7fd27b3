#pragma once

#include "gui/configurer/ObjectEditNotifier.h"
#include "xcomponent/XComponentPtr.h"

// The base of the configurer panes: one pane per element kind, which puts
// that kind's editors into the shared tabbed pane (ObjectEditTabbedPane),
// loads an element into them, releases it and shows them idle, with no
// element, for the kind a creating tool is about to make.
//
// A pane holds no widgets of its own: the editors are the shared
// instances of PropertyEditors, and each pane fills the tabs anew when it
// is shown. GUI thread only.
class ObjectConfigurer
{
public:
    virtual ~ObjectConfigurer() = default;
    ObjectConfigurer(const ObjectConfigurer &) = delete;
    ObjectConfigurer &operator=(const ObjectConfigurer &) = delete;

    // Shows the kind's tabs with the element (which may be null) loaded
    // into its editors; the notifier hears of their changes.
    virtual void configure(const XComponentPtr &element, ObjectEditNotifier *notifier) = 0;
    // Gives a new element the current style of the editors.
    virtual void applyCurrentStyle(const XComponentPtr &element) = 0;
    // The editors let go of the element. Default: nothing.
    virtual void release();
    // Shows the kind's tabs without an element. Default: nothing.
    virtual void showIdle();

protected:
    ObjectConfigurer() = default;
};
