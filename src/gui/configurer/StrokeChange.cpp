/*
 * Derives new strokes by copying a stroke's values into a record, altering one of them and having
 * the factory build the result.
 */
#include "gui/configurer/StrokeChange.h"

#include "stroke/StrokeFactory.h"

BasicStrokeParam StrokeChange::paramOf(const GenericStrokePtr &stroke)
{
    if (!stroke)
        return BasicStrokeParam(1.0f);
    // Stays empty for a solid stroke, which the record tells apart from a dash list.
    std::optional<QList<float>> dashes;
    if (stroke->isDashed())
        dashes = stroke->getDashArray();
    return BasicStrokeParam(stroke->getLineWidth(), stroke->getEndCap(), stroke->getLineJoin(),
                            stroke->getMiterLimit(), dashes, stroke->getDashPhase());
}

GenericStrokePtr StrokeChange::withWidth(const GenericStrokePtr &stroke, float width)
{
    BasicStrokeParam param = paramOf(stroke);
    param.setWidth(width);
    return StrokeFactory::createStroke(param);
}

GenericStrokePtr StrokeChange::withDashArray(const GenericStrokePtr &stroke, const std::optional<QList<float>> &dashes)
{
    // With no stroke to start from, the dashes go onto one of width 1.
    BasicStrokeParam param = paramOf(stroke);
    param.setDashArray(dashes);
    return StrokeFactory::createStroke(param);
}
