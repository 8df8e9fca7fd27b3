#include "format/ZdqGradientHandler.h"

#include "format/AttributeParser.h"
#include "format/GradientStopList.h"
#include "format/PropertyMap.h"
#include "format/ReadContext.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "paint/RadialGradientPaintParam.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"

#include <QPointF>
#include <QRegularExpression>

namespace {

// Two finite numbers separated by blanks, tabs, line breaks, commas or
// semicolons.
class PointValueParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &, const QString &text) const override
    {
        static const QRegularExpression separators(QStringLiteral("[ \\t\\r\\n,;]+"));
        const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
        if (parts.size() >= 2) {
            const std::optional<double> x = NumberParser::parseFiniteDouble(parts[0]);
            const std::optional<double> y = NumberParser::parseFiniteDouble(parts[1]);
            if (x && y)
                return ReadValue::of(QPointF(*x, *y));
        }
        throw FormatException(QStringLiteral("\"%1\" is not a point").arg(text));
    }
};

const PointValueParser POINT_PARSER;

} // namespace

const AttributeParser *ZdqGradientHandler::getAttributeParser(const ReadContext &context, const QString &name) const
{
    if (name == START_KEY || name == END_KEY || name == FOCUS_KEY)
        return &POINT_PARSER;
    return GradientElementHandler::getAttributeParser(context, name);
}

int ZdqGradientHandler::cycleMethodOf(const QString &spreadMethod)
{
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
    if (stops.size() < 2 || !start || !end)
        return ReadValue();
    const std::optional<QPointF> focus = properties.get<QPointF>(FOCUS_KEY);
    const int cycle = cycleMethodOf(properties.text(SPREAD_KEY));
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
    param->setTransform(transformOf(properties));
    param->setSRGB(sRGB);
    return registerPaint(context, properties, PaintAgentFactory::createPaintAgent(*param));
}
