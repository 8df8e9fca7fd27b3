#pragma once

#include "gui/CMouseEvent.h"
#include "xcomponent/XShape.h"

#include <memory>

// A shape whose hit bounds are those of its bare outline (no line width),
// widened to 4 x 4 as the element base does: a 100 x 100 box at (0, 0) has
// the hit bounds (0, 0, 100, 100) exactly.
class BareShape : public XShape
{
public:
    QRect getHitBounds() override { return XComponent::getHitBounds(); }
};

// A bare rectangle outline.
std::shared_ptr<BareShape> makeBareBox(double x, double y, double w, double h);

// A drag event at the page point without a canvas, the first button held.
CMouseEvent dragEvent(int x, int y, int keys = 0);
