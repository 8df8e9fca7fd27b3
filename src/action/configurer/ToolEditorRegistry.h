#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class ActionEditor;
class DrawAction;
class ToolOptionBar;

// Maps each tool key to the tool's option panel and shows the panel of the
// active tool in the tool-option bar.
//
// One registry for the program, owned by the ApplicationOwner, made on
// first use and reached through the static operations (which do nothing
// while there is no owner). It
// owns the panels registered with it; a panel may stand under several keys,
// and is then shared by those tools and bound anew to each.
//
// One "suspended" flag for the whole program, true at first: a suspended
// panel has its in-progress controls disabled (or is off the bar); only
// suspendCurrentEditor sets it, resumeCurrentEditor and removeEditor clear
// it. GUI thread only.
class ToolEditorRegistry
{
public:
    ToolEditorRegistry();
    // Deletes the panels it holds.
    ~ToolEditorRegistry();
    ToolEditorRegistry(const ToolEditorRegistry &) = delete;
    ToolEditorRegistry &operator=(const ToolEditorRegistry &) = delete;

    // The owner's registry; null without an owner.
    static ToolEditorRegistry *getInstance();

    // The registry takes the panel (a later one for the same key replaces
    // the earlier entry). Nulls are ignored.
    static void registerEditor(ActionEditor *panel, const QString &toolKey);
    // Makes the tool current; its panel, if it has one, becomes the current
    // panel, is bound to the tool and goes to the end of the bar. Without a
    // panel there is no current panel and the bar is left as it is.
    static void showEditorFor(DrawAction *tool);
    // Resumes a suspended current panel, then empties the bar.
    static void removeEditor();
    static void resumeCurrentEditor();
    static void suspendCurrentEditor();

    // The tool last given to showEditorFor; null before the first one.
    static DrawAction *getCurrentTool();
    static ActionEditor *getCurrentEditor();
    static bool isEditorSuspended();
    // The panel registered under the key; null when none.
    static ActionEditor *getEditor(const QString &toolKey);

    // The main window publishes its bar here (held weakly).
    static void setToolOptionBar(ToolOptionBar *bar);
    static ToolOptionBar *getToolOptionBar();

    // Lays out and repaints the bar, as after a change of the current panel
    // or of what it shows.
    static void refreshBar();

private:

    QHash<QString, QPointer<ActionEditor>> m_editorMap;
    // Every panel once, in registration order.
    QList<QPointer<ActionEditor>> m_panels;
    QPointer<ActionEditor> m_currentEditor;
    QPointer<DrawAction> m_currentTool;
    bool m_editorSuspended = true;
};
