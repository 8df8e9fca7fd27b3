#pragma once

#include "action/DrawAction.h"

#include <QString>

// A tool without a canvas: the notifier of the elements a benchmark loads
// into the property editors.
class IdleTool : public DrawAction
{
public:
    QString getActionName() const override { return QStringLiteral("IdleTool"); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override { return getActionName(); }
};
