#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class ObjectConfigurer;
class ObjectEditNotifier;
class PropertyEditors;

// The object configurer: maps an element's type name to the pane of its
// kind, which shows that kind's property editors in the shared tabbed pane
// (ObjectEditTabbedPane) inside the configurer window. The tools drive it:
// a creating tool shows its kind idle when it becomes current, gives each
// new element the current style and configures it, and releases it when it
// lets it go; tools that edit no properties hide the window.
//
// Its mode is MODE_HIDDEN at first, MODE_IDLE after showIdle, MODE_EDITING
// after configure and MODE_HIDDEN again after hide; release keeps mode and
// tabs. Repeated idling of one kind keeps the tabs as they are (and the tab
// the user chose); anything else rebuilds them.
//
// One registry for the program, owned by the ApplicationOwner and made on
// first use with the panes of "GeomShape", "Text", "TextArt", "Image" and
// "Group"; the static operations do nothing while there is no owner, and
// a type name without a pane changes nothing. GUI thread only.
class ObjectConfigurerRegistry
{
public:
    static constexpr int MODE_HIDDEN = -1;
    static constexpr int MODE_IDLE = 0;
    static constexpr int MODE_EDITING = 1;

    explicit ObjectConfigurerRegistry(PropertyEditors &editors);
    ~ObjectConfigurerRegistry();
    ObjectConfigurerRegistry(const ObjectConfigurerRegistry &) = delete;
    ObjectConfigurerRegistry &operator=(const ObjectConfigurerRegistry &) = delete;

    // The owner's registry; null without an owner.
    static ObjectConfigurerRegistry *getInstance();

    // The window that shows the tabbed pane (the main window's option
    // corner): the pane goes into its layout, and the next kind shown is
    // built anew. Null forgets the window and takes the editors out of the
    // pane.
    static void setConfigurerWindow(QWidget *window);
    static QWidget *getConfigurerWindow();
    // Shows the element's tabs with the element loaded, the notifier hearing
    // of the editors' changes, and shows the window. Null does nothing.
    static void configure(const XComponentPtr &element, ObjectEditNotifier *notifier);
    // Gives the element the current style of its kind's editors.
    static void applyCurrentStyle(const XComponentPtr &element);
    // Shows the kind's tabs without an element, and the window.
    static void showIdle(const QString &typeName);
    // The kind's editors let go of their element.
    static void release(const QString &typeName);
    static void hide();

    // Fill the tables; a later entry for a type name replaces the earlier.
    // Null panes are ignored.
    static void registerConfigurer(const QString &typeName, const std::shared_ptr<ObjectConfigurer> &configurer);
    static void registerTitle(const QString &typeName, const QString &title);

    // Null or empty when there is none.
    static ObjectConfigurer *getConfigurer(const QString &typeName);
    static QString getTitle(const QString &typeName);
    // The type name last configured or idled; null before the first.
    static QString getLastKind();
    static int getLastMode();

private:
    PropertyEditors &m_editors;
    QHash<QString, std::shared_ptr<ObjectConfigurer>> m_configurers;
    QHash<QString, QString> m_titles;
    QPointer<QWidget> m_window;
    QString m_lastKind;
    int m_lastMode = MODE_HIDDEN;
};
