#pragma once

#include "gui/configurer/ObjectConfigurer.h"

class ObjectEditTabbedPane;
class PropertyEditors;

// The pane of the kinds without editors of their own (images) and the base
// of the others: the tabs "General", "Transform", "Effect" and "Image".
//
// configure loads the element into those editors: the Transform and the
// Effect editor are enabled (also without an element), the General editor
// takes it as the element whose style it edits, the Image editor as the
// element whose picture it edits. showIdle disables the Transform, Effect
// and Image editors and leaves the General editor as it is: with no
// element it edits the style new elements get. release clears the four.
class XGeneralConfigurerPane : public ObjectConfigurer
{
public:
    // The pane keeps the editors as long as it lives.
    explicit XGeneralConfigurerPane(PropertyEditors &editors);

    void configure(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    // The General editor's current style.
    void applyCurrentStyle(const XComponentPtr &element) override;
    void release() override;
    void showIdle() override;
    // Empties the shared tabbed pane and adds the four tabs. A subclass
    // adds its own tabs after these.
    virtual void buildTabs();

    // The element and the notifier of the last configure, until release.
    const XComponentPtr &getElement() const { return m_element; }
    ObjectEditNotifier *getNotifier() const { return ObjectEditNotifier::resolve(m_notifier); }

protected:
    PropertyEditors &editors() const { return m_editors; }
    static ObjectEditTabbedPane *tabbedPane();

private:
    PropertyEditors &m_editors;
    XComponentPtr m_element;
    ObjectEditNotifier::Handle m_notifier;
};
