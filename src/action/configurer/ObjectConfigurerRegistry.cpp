/*
 * Finds a pane by an element's type name and drives it, remembering the kind and mode shown last.
 * The other static calls fetch the one registry through getInstance first. configure and showIdle
 * record kind and mode, run the pane and show the window; showIdle compares with that record to
 * skip needless rebuilding, and setConfigurerWindow and hide change the record so that the next
 * showIdle rebuilds. applyCurrentStyle and release only pass the call on to the pane.
 */
#include "action/configurer/ObjectConfigurerRegistry.h"

#include "gui/ApplicationOwner.h"
#include "gui/ObjectEditTabbedPane.h"
#include "gui/configurer/PropertyEditors.h"
#include "gui/configurer/XGeneralConfigurerPane.h"
#include "gui/configurer/XGroupConfigurerPane.h"
#include "gui/configurer/XShapeConfigurerPane.h"
#include "gui/configurer/XTextConfigurerPane.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XTextArt.h"

#include <QLayout>

namespace {

constexpr qsizetype initialCapacity = 20;

// The type name of plain text elements.
QString textTypeName()
{
    return QStringLiteral("Text");
}

} // namespace

// The panes made here share the same editors, which are held by reference and must outlive the
// registry.
ObjectConfigurerRegistry::ObjectConfigurerRegistry(PropertyEditors &editors) : m_editors(editors)
{
    m_configurers.reserve(initialCapacity);
    m_titles.reserve(initialCapacity);
    // One row per kind feeds both tables, so a kind gets its pane and its title together. Text and
    // text art use the same pane class but separate objects.
    const struct
    {
        QString typeName;
        std::shared_ptr<ObjectConfigurer> pane;
        QString title;
    } kinds[] = {
        {XShape::typeName(), std::make_shared<XShapeConfigurerPane>(editors),
         QStringLiteral("Configure Geometric Shape...")},
        {textTypeName(), std::make_shared<XTextConfigurerPane>(editors), QStringLiteral("Configure Text...")},
        {XTextArt::typeName(), std::make_shared<XTextConfigurerPane>(editors),
         QStringLiteral("Configure Text Art...")},
        {XImage::typeName(), std::make_shared<XGeneralConfigurerPane>(editors), QStringLiteral("Configure Image...")},
        {XCompound::typeName(), std::make_shared<XGroupConfigurerPane>(editors),
         QStringLiteral("Configure Group...")},
    };
    for (const auto &kind : kinds) {
        m_configurers.insert(kind.typeName, kind.pane);
        m_titles.insert(kind.typeName, kind.title);
    }
}

ObjectConfigurerRegistry::~ObjectConfigurerRegistry() = default;

ObjectConfigurerRegistry *ObjectConfigurerRegistry::getInstance()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->objectConfigurerRegistry() : nullptr;
}

void ObjectConfigurerRegistry::setConfigurerWindow(QWidget *window)
{
    ObjectConfigurerRegistry *registry = getInstance();
    if (!registry)
        return;
    // Another window may show another pane: whatever is shown next is
    // built anew.
    registry->m_lastKind = QString();
    registry->m_lastMode = MODE_HIDDEN;
    registry->m_window = window;
    if (!window) {
        registry->m_editors.detachAll();
        return;
    }
    ObjectEditTabbedPane *pane = ObjectEditTabbedPane::getInstance();
    // Adding the pane to a layout also makes the window its parent; without a layout the parent is
    // set directly.
    if (QLayout *layout = window->layout())
        layout->addWidget(pane);
    else
        pane->setParent(window);
}

QWidget *ObjectConfigurerRegistry::getConfigurerWindow()
{
    ObjectConfigurerRegistry *registry = getInstance();
    return registry ? registry->m_window.data() : nullptr;
}

void ObjectConfigurerRegistry::configure(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    ObjectConfigurerRegistry *registry = getInstance();
    if (!registry || !element)
        return;
    const QString kind = element->getTypeName();
    // The raw pointer outlives the temporary shared pointer because the table still holds its own.
    // It stays valid until registerConfigurer replaces the entry.
    ObjectConfigurer *pane = registry->m_configurers.value(kind).get();
    if (!pane)
        return;
    // Recorded before the pane runs, so getLastKind and getLastMode already answer the new state
    // if they are called from inside the pane's configure.
    registry->m_lastMode = MODE_EDITING;
    registry->m_lastKind = kind;
    pane->configure(element, notifier);
    if (registry->m_window)
        registry->m_window->show();
}

void ObjectConfigurerRegistry::applyCurrentStyle(const XComponentPtr &element)
{
    ObjectConfigurerRegistry *registry = getInstance();
    if (!registry || !element)
        return;
    if (ObjectConfigurer *pane = registry->m_configurers.value(element->getTypeName()).get())
        pane->applyCurrentStyle(element);
}

void ObjectConfigurerRegistry::showIdle(const QString &typeName)
{
    ObjectConfigurerRegistry *registry = getInstance();
    if (!registry)
        return;
    ObjectConfigurer *pane = registry->m_configurers.value(typeName).get();
    if (!pane)
        return;
    // After showIdle for "Image", a second such call finds the same kind in MODE_IDLE and skips
    // the pane. After configure of an image the mode is MODE_EDITING, so showIdle runs the pane
    // again although the kind is the same.
    if (typeName != registry->m_lastKind || registry->m_lastMode != MODE_IDLE) {
        registry->m_lastKind = typeName;
        registry->m_lastMode = MODE_IDLE;
        pane->showIdle();
    }
    if (registry->m_window)
        registry->m_window->show();
}

void ObjectConfigurerRegistry::release(const QString &typeName)
{
    ObjectConfigurerRegistry *registry = getInstance();
    if (!registry)
        return;
    if (ObjectConfigurer *pane = registry->m_configurers.value(typeName).get())
        pane->release();
}

void ObjectConfigurerRegistry::hide()
{
    ObjectConfigurerRegistry *registry = getInstance();
    if (!registry)
        return;
    if (registry->m_window)
        registry->m_window->hide();
    // The kind is kept, so getLastKind still answers it, but the changed mode makes the next
    // showIdle run the pane again. This is set even when there is no window.
    registry->m_lastMode = MODE_HIDDEN;
}

void ObjectConfigurerRegistry::registerConfigurer(const QString &typeName,
                                                  const std::shared_ptr<ObjectConfigurer> &configurer)
{
    ObjectConfigurerRegistry *registry = getInstance();
    // Only the table changes here: tabs already on show stay until configure or showIdle next runs
    // a pane.
    if (registry && configurer)
        registry->m_configurers.insert(typeName, configurer);
}

void ObjectConfigurerRegistry::registerTitle(const QString &typeName, const QString &title)
{
    if (ObjectConfigurerRegistry *registry = getInstance())
        registry->m_titles.insert(typeName, title);
}

// The pointer is borrowed from the table: the caller must not delete it, nor keep it past a
// replacement of the entry.
ObjectConfigurer *ObjectConfigurerRegistry::getConfigurer(const QString &typeName)
{
    ObjectConfigurerRegistry *registry = getInstance();
    return registry ? registry->m_configurers.value(typeName).get() : nullptr;
}

QString ObjectConfigurerRegistry::getTitle(const QString &typeName)
{
    ObjectConfigurerRegistry *registry = getInstance();
    return registry ? registry->m_titles.value(typeName) : QString();
}

QString ObjectConfigurerRegistry::getLastKind()
{
    ObjectConfigurerRegistry *registry = getInstance();
    return registry ? registry->m_lastKind : QString();
}

// MODE_HIDDEN is also the answer without a registry, so a caller cannot tell the two cases apart.
int ObjectConfigurerRegistry::getLastMode()
{
    ObjectConfigurerRegistry *registry = getInstance();
    return registry ? registry->m_lastMode : MODE_HIDDEN;
}
