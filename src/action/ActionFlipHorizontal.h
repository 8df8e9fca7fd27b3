#pragma once

#include "action/ActionFlip.h"

#include <QString>

// The horizontal flip tool: a click on the target mirrors it about the
// vertical line through the press point (pressX, pressY): x
// becomes 2 pressX - x.
class ActionFlipHorizontal : public ActionFlip
{
    Q_OBJECT

public:
    static QString key();

    ActionFlipHorizontal();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

protected:
    void mirror(XComponent &element, int x, int y) const override;
    QString flippedText(int x, int y) const override;
    ToolCursor flipCursor() const override { return ToolCursor::HorizontalFlip; }
};
