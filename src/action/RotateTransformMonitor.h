#pragma once

#include "action/FreeTransformMonitor.h"

// Turns the element about the centre of its bounds at the press: a step down
// turns it clockwise, a step left too at half the rate, by 1 radian per 50
// pixels.
class RotateTransformMonitor : public FreeTransformMonitor
{
public:
    RotateTransformMonitor(int x, int y, const XComponentPtr &object);

    void drag(const CMouseEvent &event) override;
    QString getName() const override;

    int getCentreX() const { return cx; }
    int getCentreY() const { return cy; }
    // Radians turned since the press.
    float getTotalAngle() const { return totalAngle; }

private:
    int cx;
    int cy;
    float totalAngle = 0.0f;
};
