#pragma once

#include "action/ActionToDrawNew.h"

#include <QString>

// The line tool: the line from the press point to the pointer, without
// fill. With the axis lock it keeps only the larger component of the drag
// (horizontal or vertical). With the recursive tracer on it draws no line
// but a fan of spokes around the press point: every accepted move adds the
// spoke from the inner to the outer radius at the next angle, stepping by
// the tracer's spacing in degrees from the begin angle.
class ActionDrawLine : public ActionToDrawNew
{
    Q_OBJECT

public:
    static constexpr double DEFAULT_INNER_RADIUS = 60.0;
    static constexpr double DEFAULT_OUTER_RADIUS = 90.0;

    static QString key();

    ActionDrawLine() = default;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    // The bundle's name, or the key when the bundle has none.
    QString getDescription() const override;
    // The line loses its fill (a ribbon keeps it), then it is committed.
    void commitObject() override;

    void setInnerRadius(double radius) { innerRadius = radius; }
    void setOuterRadius(double radius) { outerRadius = radius; }
    // Degrees.
    void setBeginAngle(double degrees) { beginAngle = degrees; }
    void setAxisLock(bool on) { axisLock = on; }
    double getInnerRadius() const { return innerRadius; }
    double getOuterRadius() const { return outerRadius; }
    double getBeginAngle() const { return beginAngle; }
    bool isAxisLock() const { return axisLock; }

protected:
    ActionEditor *createEditor() override;
    std::optional<DragStep> buildDragStep(int dx, int dy) override;

private:
    double innerRadius = DEFAULT_INNER_RADIUS;
    double outerRadius = DEFAULT_OUTER_RADIUS;
    double beginAngle = 0.0;
    bool axisLock = false;
};
