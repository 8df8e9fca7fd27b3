#include "xcomponent/ArrowStyle.h"

namespace {

float clampPosition(float position)
{
    if (!(position > 0.0f))
        return 0.0f;
    return position > 1.0f ? 1.0f : position;
}

} // namespace

ArrowStyle::ArrowStyle(float position, float rotation, const ArrowheadPtr &arrowhead)
    : rotation(rotation), position(clampPosition(position)), arrowhead(arrowhead)
{
}

ArrowStyle ArrowStyle::copy() const
{
    return ArrowStyle(position, rotation, arrowhead);
}

void ArrowStyle::placeOn(const QPainterPath &outline)
{
    Q_UNUSED(outline);
}

void ArrowStyle::paintOn(QPainter &graphics, const PaintAgentPtr &strokePaint,
                         const PaintAgentPtr &fillPaint) const
{
    Q_UNUSED(graphics);
    Q_UNUSED(strokePaint);
    Q_UNUSED(fillPaint);
}
