#pragma once

#include "action/AbstractSelectionAction.h"
#include "xcomponent/XComponentPtr.h"

#include <QString>

class CanvasPanel;

// The group tool: a left drag pulls the band, and a double click while
// objects are selected makes them one group on top of the stacking order.
class GroupTool : public AbstractSelectionAction
{
    Q_OBJECT

public:
    static QString key();

    GroupTool();

    // Makes the unlocked objects of the list that stand on the canvas's page
    // one new group, its members in the list's order: they leave the page,
    // the group is appended (on the active or the solo layer) and a "Group"
    // record goes to the tool's undo manager. Null, and nothing changed,
    // when no object qualifies.
    static XComponentPtr groupObjects(DrawAction *tool, CanvasPanel *canvas, const XComponentList &list);

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // Groups the selection when it holds more than one object; resets the
    // tool in any case.
    void finishAction() override;
};
