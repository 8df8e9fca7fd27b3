#pragma once

#include "xcomponent/XComponentPtr.h"
#include "xundo/UndoAtom.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CanvasPanel;
class QAction;
class QMimeData;
class QPainterPath;
class SelectTool;

// The menu of actions on the objects the select tool's band selected:
// grouping, copying the objects or the area, patterns, alignment, preview
// and export of the area, and the boolean operations. One menu serves one
// opening: its hiding removes the band from the canvas, and it is deleted
// once the event that hid it is handled, or after its entry when one was
// chosen (which runs after the hiding, on the tool, canvas, selection and
// region the menu was given). Every entry ends by resetting the tool, but
// an alignment that finds nothing to move and a cancelled grid dialog.
//
// The selection is the tool's own list, not a copy: the grid alignment
// sorts it, and the tool's reset empties it. The menu reads it only while
// the tool lives.
class SelectionActionPopup : public QMenu
{
    Q_OBJECT

public:
    static inline const QString GROUP_OBJECTS = QStringLiteral("Group Objects");
    static inline const QString COPY_OBJECTS = QStringLiteral("Copy Objects");
    static inline const QString COPY_AREA_AS_IMAGE = QStringLiteral("Copy Area as Image");
    static inline const QString PATTERN_FROM_OBJECTS = QStringLiteral("Create Pattern (Objects)");
    static inline const QString PATTERN_FROM_AREA = QStringLiteral("Create Pattern (Area)");
    static inline const QString ALIGN_SELECTION = QStringLiteral("Align Selection");
    static inline const QString ALIGN_TOP = QStringLiteral("Align Top");
    static inline const QString ALIGN_BOTTOM = QStringLiteral("Align Bottom");
    static inline const QString ALIGN_MIDDLE = QStringLiteral("Align Middle");
    static inline const QString ALIGN_LEFT = QStringLiteral("Align Left");
    static inline const QString ALIGN_RIGHT = QStringLiteral("Align Right");
    static inline const QString ALIGN_CENTER = QStringLiteral("Align Center");
    static inline const QString ALIGN_INTO_GRID = QStringLiteral("Align into a Grid");
    static inline const QString PRINT_PREVIEW_AREA = QStringLiteral("Print Preview Area");
    static inline const QString EXPORT_AREA = QStringLiteral("Export Area");
    static inline const QString WELD_OBJECTS = QStringLiteral("Weld Together Objects");
    static inline const QString TRIM_OBJECTS = QStringLiteral("Trim Objects");
    static inline const QString MERGE_OBJECTS = QStringLiteral("Merge Objects");

    // The markers of the entry tables: a separator, and the align submenu.
    static inline const QString SEPARATOR = QStringLiteral("jSeparator");
    static inline const QString ALIGN_SUBMENU = QStringLiteral("align_sub");

    // The menu's rows in order, with the markers; and the submenu's.
    static const QStringList &menuItems();
    static const QStringList &alignItems();

    static QString groupObjectsText() { return GROUP_OBJECTS; }
    static QString tooFewObjectsText();

    // Where the copies go; tests replace it. The writer takes the data, and
    // throws when the clipboard refuses it.
    using ClipboardWriter = std::function<void(QMimeData *data)>;
    // Null brings back the system clipboard.
    static void setClipboardWriter(ClipboardWriter writer);

    explicit SelectionActionPopup(QWidget *parent = nullptr);

    // The band, in page units; none for actions called without one.
    void setRegion(const std::optional<QRect> &region);
    void setContext(SelectTool *tool, CanvasPanel *canvas, XComponentList *selection);

    SelectTool *getTool() const;
    CanvasPanel *getCanvas() const;
    // The tool's list; null once the tool is gone.
    const XComponentList *getSelection() const;
    const std::optional<QRect> &getRegion() const { return m_region; }

    // The entry (of the menu or its submenu) whose command is the text.
    QAction *findEntry(const QString &command) const;
    // Runs the entry whose command is the text, as choosing it does.
    void dispatch(const QString &command);

    // The objects of the selection whose outline bounds lie wholly inside
    // the region.
    XComponentList insideList() const;

    // Where the copy group's origin goes: the region's corner (the group's
    // own corner without a region), or the group's own corner.
    enum class Origin { Region, Own };
    // Copies of the selection's objects, their transforms folded into
    // their geometry where their paints do not follow it, in one new group
    // by ascending layer, moved so that the origin's corner is at (0, 0);
    // the member alone when there is one. `bounds`, when given, receives
    // the group's bounds before the move. Null without a selection.
    XComponentPtr makeCopyGroup(Origin origin, QRect *bounds = nullptr) const;

protected:
    bool event(QEvent *event) override;

private:
    void buildEntries();
    QAction *addEntry(QMenu &menu, const QString &command);
    // The selection as it is now, empty once the tool is gone.
    XComponentList selectedObjects() const;
    void reset();
    // Resets the tool, then shows the message on the message line.
    void reportAfterReset(const QString &message);

    void groupObjects();
    void copyObjects();
    void copyAreaAsImage();
    void createPattern(Origin origin);
    void align(const QString &command);
    void alignIntoGrid();
    void printPreviewArea();
    void exportArea();
    void weldObjects();
    void trimObjects();
    void mergeObjects();

    // One undo step of the atoms named after the entry, the tool reset and
    // the band figure drawn; nothing at all without atoms.
    void finishAlignment(const QString &name, const QList<UndoAtomPtr> &atoms);
    // The band figure of the region on the canvas, until the next reset.
    void drawRegionFigure();
    // The guide lines of a grid of the rows and columns over the region.
    QPainterPath gridGuide(int rows, int columns, double xSpacing, double ySpacing) const;

    XComponentList *m_selection = nullptr;
    QPointer<CanvasPanel> m_canvas;
    QPointer<SelectTool> m_tool;
    std::optional<QRect> m_region;
    // While an entry runs the menu stays, even when a dialog of the entry
    // runs the events that would delete it.
    bool m_running = false;
    bool m_deleteAfterRun = false;
};
