#pragma once

#include "action/AbstractSelectionAction.h"
#include "action/SelectionActionPopup.h"

#include <QPointer>
#include <QString>


// The select tool: a left drag pulls the band, and the release over a
// selection opens the selection action menu at the pointer with the tool's
// own selection (the list itself), the canvas and the band. The selection
// stays until the menu acts or the next press; a double click, a release
// over nothing and another button's release reset the tool, the last one
// over an empty selection opening the object's context menu instead.
class SelectTool : public AbstractSelectionAction
{
    Q_OBJECT

public:
    static QString key();

    SelectTool();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // Only a left press: the tool is reset, then the start point and the
    // candidates are taken.
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    // The menu of the last opening, while it exists.
    SelectionActionPopup *getActionMenu() const { return m_actionMenu; }

private:
    void openActionMenu(const CMouseEvent &event);

    QPointer<SelectionActionPopup> m_actionMenu;
};
