#pragma once

#include "action/ActionEdit.h"

#include <QString>

// The sub-edit tool: the edit tool reaching into groups. A group under the
// pointer is searched for the member under it (the deepest one), which is
// then edited in place, its group kept as the parent group.
class ActionSubEdit : public ActionEdit
{
    Q_OBJECT

public:
    static QString key();

    ActionSubEdit();

    QString getActionName() const override { return key(); }
    // A group whose bounds hold the point is searched instead of being hit,
    // the current target included; a member found there sets the parent
    // group. Otherwise as the edit tool.
    XComponentPtr findObjectAt(bool includeLocked, int x, int y, const XComponentList &list) override;

private:
    XComponentPtr findIn(bool includeLocked, int x, int y, const XComponentList &list,
                         const std::shared_ptr<XCompound> &group);
};
