#pragma once

#include "action/ActionToTransform.h"

#include <QString>

// The delete tool: the hovered object is framed, and a left press and
// release take it off the page as one undo step. Another button's press
// opens the object's context menu.
class DeleteTool : public ActionToTransform
{
    Q_OBJECT

public:
    static QString key();

    DeleteTool();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    // The key itself when the tool texts have none.
    QString getDescription() const override;
    // A left press on the target marks it for deletion.
    void mousePressed(const CMouseEvent &event) override;
    // A left release after such a press deletes the target; any release
    // resets the tool.
    void mouseReleased(const CMouseEvent &event) override;

private:
    void deleteTarget();
};
