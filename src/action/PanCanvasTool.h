#pragma once

#include "action/DrawAction.h"

#include <QString>

// The pan tool: a left drag moves the view with the pointer, by the
// pointer's own movement; the hand cursor shows from the press until the
// tool is reset. Another button's press opens the context menu of the
// object under the pointer.
class PanCanvasTool : public DrawAction
{
    Q_OBJECT

public:
    static QString key();

    PanCanvasTool();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    // The key itself when the tool texts have none.
    QString getDescription() const override;
    // The default cursor again.
    void resetAction() override;
    void finishAction() override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

private:
    // The pointer in view units (page point plus offset) at the previous
    // step.
    int anchorX = 0;
    int anchorY = 0;
};
