#pragma once

#include "action/ActionFlip.h"

#include <QString>

// The vertical flip tool: a click on the target mirrors it about the
// horizontal line through the press point (pressX, pressY): y
// becomes 2 pressY - y.
class ActionFlipVertical : public ActionFlip
{
    Q_OBJECT

public:
    static QString key();

    ActionFlipVertical();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

protected:
    void mirror(XComponent &element, int x, int y) const override;
    QString flippedText(int x, int y) const override;
    ToolCursor flipCursor() const override { return ToolCursor::VerticalFlip; }
};
