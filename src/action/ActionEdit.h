#pragma once

#include "action/DrawAction.h"
#include "action/ToolCursor.h"
#include "xcomponent/XComponentPtr.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class FreeTransformMonitor;
class OrderPopupMenu;
class QMenu;
class XCompound;
class XText;
class XorOverlay;

// The edit tool: the object under the pointer becomes the target (a group
// is named on a text marker), a left press on it opens its property editor
// on the tool bar and frames it with the transform handles; drags from the
// handles move, resize, rotate or skew it, one undo record per release. A
// double click on a text opens the text dialog. A right press, or a press
// away from the target, ends the edit.
class ActionEdit : public DrawAction
{
    Q_OBJECT

public:
    static QString key();
    // The group hints, the long one shown once.
    static QString longGroupHint();
    static QString shortGroupHint();
    // The message while an object is edited.
    static QString editingMessage();

    ActionEdit();
    ~ActionEdit() override;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // As the base, then the property panel is hidden.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // A property editor changed the element: it is repainted, and the
    // record, if any, is recorded.
    void updateObject(const XComponentPtr &element, const GenericStrokePtr &stroke, const QVariant &extra,
                      const UndoAtomPtr &undoAtom) override;
    // As the base; while a group member is edited the entries that would take
    // it out of its group are disabled.
    void showContextMenu(const XComponentPtr &element, const CMouseEvent &event) override;
    // While a group member is edited, a new group of the replacements stands
    // in its place in the group ("Edit XML"); otherwise as the base.
    UndoAtomPtr replaceObject(const XComponentPtr &original, const XComponentList &replacements) override;
    void resetAction() override;
    void deactivate() override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    // The topmost object of `list` under (x, y), walking from the last to the
    // first: locked ones only with includeLocked, never the current target;
    // with a target, only an object whose bounds lie inside the target's or
    // one under a point outside them. Null when none.
    virtual XComponentPtr findObjectAt(bool includeLocked, int x, int y, const XComponentList &list);

    // The entries of the context menu disabled while a group member is
    // edited, besides the "Send to " submenu.
    static const QStringList &memberDisabledEntries();

    bool isEditing() const { return editing; }
    const XComponentPtr &getTarget() const { return target; }
    std::shared_ptr<XCompound> getParentGroup() const { return parentGroup.lock(); }
    const std::shared_ptr<FreeTransformMonitor> &getMonitor() const { return monitor; }
    int getPressCount() const { return pressCount; }
    // The context menu the tool last showed, while it exists.
    OrderPopupMenu *getShownContextMenu() const;

protected:
    bool editing = false;
    bool showLongGroupHint = true;
    int pressX = 0;
    int pressY = 0;
    int hoverX = 0;
    int hoverY = 0;
    std::weak_ptr<XCompound> parentGroup;
    XorOverlay *viewGraphics = nullptr;
    std::shared_ptr<FreeTransformMonitor> monitor;
    XComponentPtr target;
    int pressCount = 0;
    QPointer<QMenu> contextMenu;

private:
    // Opens the text dialog on the text once the press is over.
    void scheduleTextEdit(const std::shared_ptr<XText> &text);
    void editText(const std::shared_ptr<XText> &text);
    // The emptied text leaves its group or the page, recorded.
    void deleteText(const std::shared_ptr<XText> &text);
    void showCursorAt(int x, int y);
    void showHandles();
    void repaintTarget();
    bool outlineContains(int x, int y) const;

    ToolCursor m_cursorShown = ToolCursor::Arrow;
    // Whether the press's monitor has had a drag step.
    bool m_monitorDragged = false;
};
