/*
 * Builds the bare box elements and the drag events without a canvas that the handle tests pass to
 * the transform monitors.
 */
#include "HandleTestSupport.h"

#include "util/ShapeBuilder.h"

std::shared_ptr<BareShape> makeBareBox(double x, double y, double w, double h)
{
    auto box = std::make_shared<BareShape>();
    box->setShape(ShapeBuilder::rectangle(x, y, w, h));
    return box;
}

CMouseEvent dragEvent(int x, int y, int keys)
{
    return CMouseEvent(nullptr, CMouseEvent::Kind::Dragged, 0, CMouseEvent::BUTTON1_MASK | keys, float(x), float(y),
                       0, false);
}
