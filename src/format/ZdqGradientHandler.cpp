/*
 * Turns the attributes and stops of a gradient element into a linear or radial paint and registers
 * it. The three point attributes go through the point parser, the others through the base class,
 * and createResult picks the parsed values up from the property map.
 */
#include "format/ZdqGradientHandler.h"

#include "format/GradientStopList.h"
#include "format/PointParser.h"
#include "format/PropertyMap.h"
#include "format/ReadContext.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "paint/RadialGradientPaintParam.h"

#include <QPointF>

namespace {
// getAttributeParser hands out the address of this object, so it must live longer than any call.
const PointParser POINT_PARSER;
}

const AttributeParser *ZdqGradientHandler::getAttributeParser(const ReadContext &context, const QString &name) const
{
    if (name == START_KEY || name == END_KEY || name == FOCUS_KEY)
        return &POINT_PARSER;
    return GradientElementHandler::getAttributeParser(context, name);
}

int ZdqGradientHandler::cycleMethodOf(const QString &spreadMethod)
{
    // The comparison is exact, so "Pad" gives 1, as does a missing value.
    if (spreadMethod == QLatin1String("pad"))
        return 0;
    if (spreadMethod == QLatin1String("repeat"))
        return 2;
    return 1;
}

ReadValue ZdqGradientHandler::createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const
{
    const GradientStopList stops = GradientStopList::fromStops(properties.list(STOP_LIST_KEY));
    const std::optional<QPointF> start = properties.get<QPointF>(START_KEY);
    const std::optional<QPointF> end = properties.get<QPointF>(END_KEY);
    // Nothing is registered in this case. The check also guards the dereferences of start and end
    // below; a missing focus is passed on as an empty optional.
    if (stops.size() < 2 || !start || !end)
        return ReadValue();
    const std::optional<QPointF> focus = properties.get<QPointF>(FOCUS_KEY);
    const int cycle = cycleMethodOf(properties.text(SPREAD_KEY));
    // Any text but "linearRGB" means sRGB.
    const bool sRGB = properties.text(INTERPOLATION_KEY) != QLatin1String("linearRGB");

    std::unique_ptr<GradientPaintParam> param;
    if (properties.text(TYPE_KEY) == QLatin1String("linear"))
        param = std::make_unique<LinearGradientPaintParam>(float(start->x()), float(start->y()), float(end->x()),
                                                           float(end->y()), focus, stops.colors(), stops.fractions(),
                                                           cycle);
    else
        param = std::make_unique<RadialGradientPaintParam>(float(start->x()), float(start->y()), float(end->x()),
                                                           float(end->y()), focus, stops.colors(), stops.fractions(),
                                                           cycle);
    // Transform and colour space are set before the agent is created from the parameters, as the
    // agent is made from their state at that moment.
    param->setTransform(transformOf(properties));
    param->setSRGB(sRGB);
    return registerPaint(context, properties, PaintAgentFactory::createPaintAgent(*param));
}
