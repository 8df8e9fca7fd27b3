#pragma once

#include "action/AbstractActionToDrawArc.h"

#include <QString>

// The circle tool: the circle about the press point through the pointer,
// its radius cut to a whole number (or its arc, by the class-wide arc
// settings).
class ActionDrawCircle : public AbstractActionToDrawArc
{
    Q_OBJECT

public:
    static QString key();

    ActionDrawCircle() = default;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

protected:
    std::optional<DragStep> buildDragStep(int dx, int dy) override;
};
