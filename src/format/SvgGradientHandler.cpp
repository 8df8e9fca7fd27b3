/*
 * Supplies the steps gradient handlers share: handle swaps the view box around the base class's
 * reading, and the static helpers turn the collected properties into stops, modes and numbers.
 * commonValues works in layers, defaults first, then a referenced gradient, then the element's own
 * attributes, so the later layer wins.
 */
#include "format/SvgGradientHandler.h"

#include "format/PropertyMap.h"
#include "format/ReadContext.h"
#include "format/UnitViewBox.h"
#include "paint/GradientPaintAgent.h"

ReadValue SvgGradientHandler::handle(ReadContext &context, XmlPullParser &parser) const
{
    // Has to be a named local: it lasts until handleElement has returned, while an unnamed
    // temporary would end at its semicolon.
    const UnitViewBox unitBox(context);
    return handleElement(context, parser, *this);
}

std::optional<SvgGradientHandler::Common> SvgGradientHandler::commonValues(const ReadContext &context,
                                                                           const PropertyMap &properties)
{
    Common common;
    const GradientStopList stops = GradientStopList::fromStops(properties.list(STOP_LIST_KEY));
    if (stops.size() > 0) {
        common.colors = stops.colors();
        common.fractions = stops.fractions();
    } else {
        const QString href = properties.text(HREF_KEY);
        if (!href.startsWith(u'#'))
            return std::nullopt;
        // The cast gives null for a paint that is not a gradient, so a reference to one defines
        // nothing.
        common.reference = std::dynamic_pointer_cast<GradientPaintAgent>(context.paint(href.mid(1)));
        if (!common.reference)
            return std::nullopt;
        common.colors = common.reference->getColors();
        common.fractions = common.reference->getFractions();
        // Inherited only in this branch: an element with stops of its own starts from cycle method
        // 0 and sRGB even when it has an href.
        common.cycleMethod = common.reference->getCycleMethod();
        common.sRGB = common.reference->isSRGB();
    }
    // A gradient needs two stops to paint anything.
    if (common.colors.size() < 2)
        return std::nullopt;

    // An absent or unknown text changes nothing, so a cycle method of 1 taken from the reference
    // stays 1.
    const QString spread = properties.text(SPREAD_KEY);
    if (spread == QLatin1String("pad"))
        common.cycleMethod = 0;
    else if (spread == QLatin1String("reflect"))
        common.cycleMethod = 1;
    else if (spread == QLatin1String("repeat"))
        common.cycleMethod = 2;

    const QString interpolation = properties.text(INTERPOLATION_KEY);
    if (interpolation == QLatin1String("linearRGB"))
        common.sRGB = false;
    else if (interpolation == QLatin1String("sRGB") || interpolation == QLatin1String("auto"))
        common.sRGB = true;
    return common;
}

bool SvgGradientHandler::isUserSpace(const PropertyMap &properties)
{
    return properties.text(UNITS_KEY) == QLatin1String("userSpaceOnUse");
}

std::optional<float> SvgGradientHandler::number(const PropertyMap &properties, const QString &key)
{
    const ReadValue value = properties.value(key);
    if (const float *parsed = value.get<float>())
        return *parsed;
    if (const double *parsed = value.get<double>())
        return float(*parsed);
    // A missing value differs from 0 here, which lets the caller choose its own default.
    return std::nullopt;
}
