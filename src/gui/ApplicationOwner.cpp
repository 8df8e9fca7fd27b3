/*
 * Creates the program's shared GUI objects lazily and tears them down in a fixed order. Each
 * accessor follows the same pattern: refuse while closing, make the object if its pointer is
 * empty, return a plain pointer that the owner keeps. Objects held by QPointer are widgets that a
 * parent may delete first; the pointer then turns null, and the next call makes a new one.
 */
#include "gui/ApplicationOwner.h"

#include "action/ActionRegistry.h"
#include "action/ToolCursors.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CanvasEditor.h"
#include "gui/RecentFileHistory.h"
#include "gui/DimensionSetupPanel.h"
#include "gui/SharedDialogStore.h"
#include "gui/ThumbnailDisplayer.h"
#include "gui/XCollectionPanel.h"
#include "gui/configurer/PropertyEditors.h"

#include <QApplication>
#include <QtGlobal>

namespace {

ApplicationOwner *s_owner = nullptr;

} // namespace

ApplicationOwner::ApplicationOwner()
{
    // Both checks end the program through qFatal. A new owner is possible once the earlier one has
    // been destroyed, since the destructor clears s_owner.
    if (s_owner != nullptr)
        qFatal("ApplicationOwner: the program has an owner already");
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        qFatal("ApplicationOwner: made before the QApplication");
    s_owner = this;
}

ApplicationOwner::~ApplicationOwner()
{
    // Set before anything is destroyed, so that a destructor calling an accessor gets null and
    // does not bring back an object already gone.
    m_closing = true;
    m_sharedDialogs.reset();
    // The strip's thumbnails hold pages of the documents.
    delete m_thumbnailDisplayer.data();
    delete m_pageSetupView.data();
    // The panes refer to the editors.
    m_objectConfigurerRegistry.reset();
    // Must follow the registry above, which was constructed with a reference to these editors.
    m_propertyEditors.reset();
    // The palette and the option panels refer to the tools; the tools go
    // last but the canvas editor.
    delete m_toolPalette.data();
    m_toolEditorRegistry.reset();
    m_actionRegistry.reset();
    m_recentFileHistory.reset();
    m_toolCursors.reset();
    delete m_canvasEditor.data();
    // Cleared last: during the teardown instance() still answers this owner, and it is the closing
    // flag that makes the accessors answer null.
    s_owner = nullptr;
}

ApplicationOwner *ApplicationOwner::instance()
{
    return s_owner;
}

CanvasEditor *ApplicationOwner::canvasEditor()
{
    if (m_closing)
        return nullptr;
    if (m_canvasEditor.isNull())
        m_canvasEditor = new CanvasEditor;
    return m_canvasEditor.data();
}

ActionRegistry *ApplicationOwner::actionRegistry()
{
    if (m_closing)
        return nullptr;
    if (!m_actionRegistry)
        m_actionRegistry = std::make_unique<ActionRegistry>();
    return m_actionRegistry.get();
}

ToolEditorRegistry *ApplicationOwner::toolEditorRegistry()
{
    if (m_closing)
        return nullptr;
    if (!m_toolEditorRegistry)
        m_toolEditorRegistry = std::make_unique<ToolEditorRegistry>();
    return m_toolEditorRegistry.get();
}

RecentFileHistory *ApplicationOwner::recentFileHistory()
{
    if (m_closing)
        return nullptr;
    if (!m_recentFileHistory)
        m_recentFileHistory = std::make_unique<RecentFileHistory>();
    return m_recentFileHistory.get();
}

XCollectionPanel *ApplicationOwner::toolPalette(ToolPaletteListener *listener)
{
    if (m_closing)
        return nullptr;
    // The listener counts only when a palette is made; a later call that finds one returns it and
    // ignores its argument.
    if (m_toolPalette.isNull())
        m_toolPalette = new XCollectionPanel(listener);
    return m_toolPalette.data();
}

SharedDialogStore *ApplicationOwner::sharedDialogs()
{
    if (m_closing)
        return nullptr;
    if (!m_sharedDialogs)
        m_sharedDialogs = std::make_unique<SharedDialogStore>();
    return m_sharedDialogs.get();
}

ToolCursors *ApplicationOwner::toolCursors()
{
    if (m_closing)
        return nullptr;
    if (!m_toolCursors)
        m_toolCursors = std::make_unique<ToolCursors>();
    return m_toolCursors.get();
}

ObjectConfigurerRegistry *ApplicationOwner::objectConfigurerRegistry()
{
    if (m_closing)
        return nullptr;
    if (!m_objectConfigurerRegistry) {
        // Goes through the accessor so that the editors exist first. It cannot answer null here,
        // as the closing flag was tested above.
        PropertyEditors *editors = propertyEditors();
        m_objectConfigurerRegistry = std::make_unique<ObjectConfigurerRegistry>(*editors);
    }
    return m_objectConfigurerRegistry.get();
}

PropertyEditors *ApplicationOwner::propertyEditors()
{
    if (m_closing)
        return nullptr;
    if (!m_propertyEditors)
        m_propertyEditors = std::make_unique<PropertyEditors>();
    return m_propertyEditors.get();
}

ThumbnailDisplayer *ApplicationOwner::thumbnailDisplayer()
{
    if (m_closing)
        return nullptr;
    if (m_thumbnailDisplayer.isNull())
        m_thumbnailDisplayer = new ThumbnailDisplayer;
    return m_thumbnailDisplayer.data();
}

DimensionSetupPanel *ApplicationOwner::pageSetupView()
{
    if (m_closing)
        return nullptr;
    if (m_pageSetupView.isNull())
        m_pageSetupView = new DimensionSetupPanel;
    return m_pageSetupView.data();
}
