#pragma once

#include "action/FreeTransformMonitor.h"
#include "action/TransformHandles.h"

// Skews the element about the centre of its bounds at the press: the top
// and bottom strips slant it sideways, the left and right strips up and
// down; each step's factor is the pointer's step over the element's current
// height (or width) plus 50.
class ShearTransformMonitor : public FreeTransformMonitor
{
public:
    static constexpr int VERTICAL = 0;
    static constexpr int HORIZONTAL = 1;
    static constexpr int BOTH = 2;

    // Horizontal from the top or bottom strip, vertical from the left or
    // right strip, both ways from any other handle.
    ShearTransformMonitor(int x, int y, const XComponentPtr &object, TransformHandle handle);

    void drag(const CMouseEvent &event) override;
    QString getName() const override;

    int getMode() const { return mode; }
    int getCentreX() const { return cx; }
    int getCentreY() const { return cy; }
    double getTotalShearX() const { return totalShearX; }
    double getTotalShearY() const { return totalShearY; }

private:
    void showAngle(double totalShear);

    int cx;
    int cy;
    int mode = BOTH;
    double totalShearX = 0.0;
    double totalShearY = 0.0;
};
