/*
 * Turns the stop maps into two parallel lists, one colour and one fraction per stop. Entries that
 * are not maps are dropped first, because the spacing depends on the final count.
 */
#include "format/GradientStopList.h"

#include "format/GradientStopHandler.h"
#include "format/PropertyMap.h"

#include <algorithm>

GradientStopList GradientStopList::fromStops(const ValueListPtr &list)
{
    GradientStopList stops;
    QList<PropertyMapPtr> maps;
    if (list) {
        for (const ReadValue &value : *list) {
            if (PropertyMapPtr stop = value.map())
                maps.append(stop);
        }
    }
    const qsizetype count = maps.size();
    if (count == 0)
        return stops;
    // Three stops without offsets start at -0.5 and get 0, 0.5 and 1. A single stop starts at 0,
    // which avoids a division by zero, and gets 1.
    double running = count > 1 ? -1.0 / double(count - 1) : 0.0;
    for (qsizetype i = 0; i < count; ++i) {
        const PropertyMap &stop = *maps[i];
        stops.m_colors.append(stop.get<QColor>(GradientStopHandler::COLOR_KEY).value_or(QColor(Qt::black)));
        if (const std::optional<double> offset = stop.get<double>(GradientStopHandler::OFFSET_KEY)) {
            // Clamped as SVG does, also so that a huge offset stays a float.
            stops.m_fractions.append(float(std::clamp(*offset, 0.0, 1.0)));
        } else {
            running += (1.0 - running) / double(count - i);
            stops.m_fractions.append(float(running));
        }
    }
    return stops;
}
