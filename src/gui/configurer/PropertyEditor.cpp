/*
 * Keeps the element and notifier that a derived editor works on, and gives it the guarded call
 * through which its edits run. A load without an element leaves the previous target in place;
 * forgetting takes an explicit clear.
 */
#include "gui/configurer/PropertyEditor.h"

#include "gui/Prompter.h"

#include <exception>

PropertyEditor::PropertyEditor(QWidget *parent) : QWidget(parent) {}

void PropertyEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    if (element)
        setTarget(element, notifier);
}

void PropertyEditor::clear()
{
    forgetTarget();
    setControlsEnabled(false);
}

void PropertyEditor::setControlsEnabled(bool enabled)
{
    setEnabled(enabled);
}

void PropertyEditor::setTarget(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    m_element = element;
    // A handle is kept instead of the pointer, so that getNotifier can answer null once the
    // notifier is gone.
    m_notifier = notifier ? notifier->handle() : ObjectEditNotifier::Handle();
}

void PropertyEditor::forgetTarget()
{
    m_element.reset();
    m_notifier.reset();
}

void PropertyEditor::loadEnabling(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    if (!element)
        return;
    setControlsEnabled(true);
    setTarget(element, notifier);
}

void PropertyEditor::runEdit(const std::function<void()> &edit)
{
    try {
        edit();
    } catch (const std::exception &error) {
        Prompter::get().inform(window(), QStringLiteral("Error"), QString::fromUtf8(error.what()));
    }
}
