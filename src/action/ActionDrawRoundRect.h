#pragma once

#include "action/ActionToDrawNew.h"
#include "action/configurer/CornerArcSetter.h"

#include <QString>

// The rounded-rectangle tool: the drag's rectangle between the press point
// and the pointer with rounded corners. The corner arcs are given by their
// full width and height (twice the radii), 20 x 20 at first.
class ActionDrawRoundRect : public ActionToDrawNew, public CornerArcSetter
{
    Q_OBJECT

public:
    static constexpr double DEFAULT_ARC = 20.0;

    static QString key();

    ActionDrawRoundRect() = default;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    // The bundle's name, or the key when the bundle has none.
    QString getDescription() const override;

    void setArcWidth(float width) override { arcWidth = width; }
    void setArcHeight(float height) override { arcHeight = height; }
    double getArcWidth() const { return arcWidth; }
    double getArcHeight() const { return arcHeight; }

protected:
    ActionEditor *createEditor() override;
    std::optional<DragStep> buildDragStep(int dx, int dy) override;

private:
    double arcWidth = DEFAULT_ARC;
    double arcHeight = DEFAULT_ARC;
};
