#pragma once

#include "page/StateObservable.h"

class PageCanvas;

// The observable through which a canvas tells its listeners (the main window,
// the option panels) that its state changed: an element was added, removed or
// changed, the selection or the page changed. Notifications can be switched
// off so that a batch of changes runs silently.
class StateChangeNotifier : public StateObservable
{
public:
    // The canvas that owns the notifier (not owned; may be null).
    explicit StateChangeNotifier(PageCanvas *canvas);

    // Nothing while disabled; otherwise marks the notifier changed and
    // notifies the observers with `argument` (callers pass the canvas).
    void notifyStateChanged(PageCanvas *argument);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    PageCanvas *getCanvas() const { return m_canvas; }

private:
    PageCanvas *m_canvas;
    bool m_enabled = true;
};
