#pragma once

#include <QPointer>

#include <memory>

class ActionRegistry;
class CanvasEditor;
class ObjectConfigurerRegistry;
class DimensionSetupPanel;
class PropertyEditors;
class RecentFileHistory;
class SharedDialogStore;
class ToolEditorRegistry;
class ToolCursors;
class ToolPaletteListener;
class ThumbnailDisplayer;
class XCollectionPanel;

// Owns the program's one-of-a-kind objects that hold widgets: made right
// after the QApplication and destroyed before it, so that none of them
// outlives the application as a function-local static would. Each object is
// made on first use and destroyed with the owner (unless a parent widget it
// was given to has destroyed it already).
//
// There is at most one owner at a time; the singletons' accessors answer
// null while there is none. GUI thread only.
class ApplicationOwner
{
public:
    ApplicationOwner();
    ~ApplicationOwner();
    ApplicationOwner(const ApplicationOwner &) = delete;
    ApplicationOwner &operator=(const ApplicationOwner &) = delete;

    // The living owner, or null.
    static ApplicationOwner *instance();

    // Each accessor makes its object on first use; null while the owner is
    // being destroyed.
    CanvasEditor *canvasEditor();
    ActionRegistry *actionRegistry();
    ToolEditorRegistry *toolEditorRegistry();
    // The recent-files history, loaded from the home folder on first use.
    RecentFileHistory *recentFileHistory();
    // The palette made with the listener of the first call.
    XCollectionPanel *toolPalette(ToolPaletteListener *listener);
    // The shared dialogs: the file chooser, the colour chooser and the line
    // style dialog.
    SharedDialogStore *sharedDialogs();
    // The tools' own rotation, skew and flip cursors.
    ToolCursors *toolCursors();
    // The object configurer and the one instance of each property editor
    // it shows.
    ObjectConfigurerRegistry *objectConfigurerRegistry();
    PropertyEditors *propertyEditors();
    // The thumbnail strip and the page setup panel of the "Pages" panel,
    // which takes them into its widgets.
    ThumbnailDisplayer *thumbnailDisplayer();
    DimensionSetupPanel *pageSetupView();

private:
    QPointer<CanvasEditor> m_canvasEditor;
    std::unique_ptr<ActionRegistry> m_actionRegistry;
    std::unique_ptr<ToolEditorRegistry> m_toolEditorRegistry;
    std::unique_ptr<RecentFileHistory> m_recentFileHistory;
    QPointer<XCollectionPanel> m_toolPalette;
    std::unique_ptr<SharedDialogStore> m_sharedDialogs;
    std::unique_ptr<ToolCursors> m_toolCursors;
    std::unique_ptr<ObjectConfigurerRegistry> m_objectConfigurerRegistry;
    std::unique_ptr<PropertyEditors> m_propertyEditors;
    QPointer<ThumbnailDisplayer> m_thumbnailDisplayer;
    QPointer<DimensionSetupPanel> m_pageSetupView;
    // Set while the owner destroys its objects: nothing is made any more.
    bool m_closing = false;
};
