#pragma once

#include "gui/configurer/ObjectEditNotifier.h"
#include "xcomponent/XComponentPtr.h"

#include <QWidget>

#include <functional>

// The base of the editors that the object configurer shows in its tabs. An
// editor is loaded with the element a tool works on and the tool as its
// notifier, changes the element on the user's request, makes the undo
// record of each change and reports it to the notifier; clear lets the
// element go again.
//
// The editors of the tabs are one instance each for the whole program,
// owned by the application owner (PropertyEditors) and shown in one tab at
// a time. Loading keeps references only: an editor copies the element just before
// it changes it, never when it is loaded. GUI thread only.
class PropertyEditor : public QWidget
{
    Q_OBJECT

public:
    // Takes the element and the notifier. Default: nothing without an
    // element, else both are kept.
    virtual void load(const XComponentPtr &element, ObjectEditNotifier *notifier);
    // Forgets element and notifier and disables the controls.
    virtual void clear();
    // Enables or disables every control of the editor. Default: the
    // editor's own enabled state, which its controls follow.
    virtual void setControlsEnabled(bool enabled);

    const XComponentPtr &getElement() const { return m_element; }
    // Null when none was loaded or it is gone.
    ObjectEditNotifier *getNotifier() const { return ObjectEditNotifier::resolve(m_notifier); }

protected:
    explicit PropertyEditor(QWidget *parent = nullptr);

    void setTarget(const XComponentPtr &element, ObjectEditNotifier *notifier);
    void forgetTarget();
    // A load for editors whose controls wait for an element: nothing
    // without one, else the controls are enabled and both are kept.
    void loadEnabling(const XComponentPtr &element, ObjectEditNotifier *notifier);
    // Runs one edit the user asked for; a failure is told in a message and
    // goes no further than the editor.
    void runEdit(const std::function<void()> &edit);

private:
    XComponentPtr m_element;
    ObjectEditNotifier::Handle m_notifier;
};
