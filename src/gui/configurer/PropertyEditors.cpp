/*
 * Makes the tab editors on demand, hands out the same instance on later requests and controls when
 * they are destroyed. The accessors share one helper that fills an empty guarded pointer, while
 * detaching and destruction walk the list of editors made so far. Detaching has to come before a
 * tabbed pane dies, since Qt deletes child widgets with their parent.
 */
#include "gui/configurer/PropertyEditors.h"

#include "gui/ApplicationOwner.h"
#include "gui/configurer/FilterEffectEditor.h"
#include "gui/configurer/GeneralStyleEditor.h"
#include "gui/configurer/PaintTransformEditor.h"
#include "gui/configurer/TextOrientEditor.h"
#include "gui/configurer/TextPathEditor.h"
#include "gui/configurer/TextStyleEditor.h"
#include "gui/configurer/TransformEditor.h"
#include "gui/configurer/TransparifyEditor.h"
#include "gui/configurer/WindingRuleEditor.h"

#include <QTabWidget>

PropertyEditors::~PropertyEditors()
{
    // Each editor leaves its tab before it is deleted, so no tab widget is left to handle the loss
    // of a page.
    detachAll();
    for (PropertyEditor *editor : existing())
        delete editor;
}

PropertyEditors *PropertyEditors::current()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->propertyEditors() : nullptr;
}

template <typename Editor>
Editor *PropertyEditors::made(QPointer<Editor> &editor)
{
    // A QPointer turns null when its widget is destroyed elsewhere, for instance along with a
    // parent. The next request then makes a new editor instead of returning a dangling pointer.
    if (editor.isNull())
        editor = new Editor;
    return editor.data();
}

GeneralStyleEditor *PropertyEditors::generalStyleEditor()
{
    return made(m_generalStyleEditor);
}

TransformEditor *PropertyEditors::transformEditor()
{
    return made(m_transformEditor);
}

FilterEffectEditor *PropertyEditors::filterEffectEditor()
{
    return made(m_filterEffectEditor);
}

TransparifyEditor *PropertyEditors::transparifyEditor()
{
    return made(m_transparifyEditor);
}

PaintTransformEditor *PropertyEditors::paintTransformEditor()
{
    return made(m_paintTransformEditor);
}

WindingRuleEditor *PropertyEditors::windingRuleEditor()
{
    return made(m_windingRuleEditor);
}

TextStyleEditor *PropertyEditors::textStyleEditor()
{
    return made(m_textStyleEditor);
}

TextPathEditor *PropertyEditors::textPathEditor()
{
    return made(m_textPathEditor);
}

TextOrientEditor *PropertyEditors::textOrientEditor()
{
    return made(m_textOrientEditor);
}

void PropertyEditors::detachAll()
{
    for (PropertyEditor *editor : existing()) {
        // A tab's page stands in the tab widget's stack.
        QWidget *stack = editor->parentWidget();
        // The tab widget is therefore the grandparent of the page. An editor with no parent, or
        // one placed elsewhere, gives null here and just skips the removal.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr)) {
            const int index = tabs->indexOf(editor);
            if (index >= 0)
                tabs->removeTab(index);
        }
        // removeTab leaves the page itself alive. It is hidden because a widget without a parent
        // would be a window of its own.
        editor->hide();
        editor->setParent(nullptr);
    }
}

QList<PropertyEditor *> PropertyEditors::existing() const
{
    QList<PropertyEditor *> editors;
    const QList<PropertyEditor *> all = {m_generalStyleEditor.data(), m_transformEditor.data(),
                                         m_filterEffectEditor.data(), m_transparifyEditor.data(),
                                         m_paintTransformEditor.data(), m_windingRuleEditor.data(),
                                         m_textStyleEditor.data(), m_textPathEditor.data(),
                                         m_textOrientEditor.data()};
    // Editors that were not requested yet, or are already destroyed, are null and left out, so
    // callers need no check.
    for (PropertyEditor *editor : all) {
        if (editor)
            editors << editor;
    }
    return editors;
}
