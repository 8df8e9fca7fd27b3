#pragma once

#include "action/ActionToDrawNew.h"

// The base of the tools that draw an ellipse about the press point: with
// the class-wide arc settings, which both tools share, they draw an arc of
// the ellipse instead. The arc runs from arcStart over arcExtent degrees
// (angles of the framing box, counter-clockwise on screen); arcType 0 leaves
// it open, 1 closes it by a chord, 2 as a pie, any other value (-1 at first)
// draws the whole ellipse.
class AbstractActionToDrawArc : public ActionToDrawNew
{
    Q_OBJECT

public:
    static constexpr float DEFAULT_ARC_START = 90.0f;
    static constexpr float DEFAULT_ARC_EXTENT = 270.0f;
    static constexpr int WHOLE_ELLIPSE = -1;

    static void setArcStart(float degrees) { arcStart = degrees; }
    static void setArcExtent(float degrees) { arcExtent = degrees; }
    static void setArcType(int type) { arcType = type; }
    static float getArcStart() { return arcStart; }
    static float getArcExtent() { return arcExtent; }
    static int getArcType() { return arcType; }

protected:
    AbstractActionToDrawArc() = default;

    // The one panel of both fixed-centre tools, registered for both keys.
    ActionEditor *createEditor() override;

    // The arc or the ellipse of the box (x, y, width, height), relative to
    // the press point, in single precision.
    static ShapeOrigin arcShape(float x, float y, float width, float height);
    // "<name> center fixed at (x0,y0); ", the press point in the current
    // unit.
    QString centreText(const QString &name) const;

private:
    static float arcStart;
    static float arcExtent;
    static int arcType;
};
