#pragma once

#include "action/AbstractActionToDrawArc.h"

#include <QString>

// The ellipse tool: the ellipse centred on the press point whose box
// reaches the pointer (or its arc, by the class-wide arc settings).
class ActionDrawEllipse : public AbstractActionToDrawArc
{
    Q_OBJECT

public:
    static QString key();

    ActionDrawEllipse() = default;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

protected:
    std::optional<DragStep> buildDragStep(int dx, int dy) override;
};
