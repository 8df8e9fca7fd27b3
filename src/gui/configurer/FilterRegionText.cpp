/*
 * Turns a filter region into one line of text and back, refusing the whole text when any of its
 * parts fails.
 */
#include "gui/configurer/FilterRegionText.h"

#include "format/filters/FilterDefinitionXml.h"
#include "util/NumberParser.h"

#include <QStringList>

QString FilterRegionText::format(const QRectF &region)
{
    return QStringList{FilterDefinitionXml::regionNumberText(region.x()),
                       FilterDefinitionXml::regionNumberText(region.y()),
                       FilterDefinitionXml::regionNumberText(region.width()),
                       FilterDefinitionXml::regionNumberText(region.height())}
        .join(u',');
}

std::optional<QRectF> FilterRegionText::parse(const QString &text)
{
    const QStringList parts = text.split(u',');
    // split keeps empty parts, so "0,0,1,1," gives five and is refused.
    if (parts.size() != 4)
        return std::nullopt;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> value = NumberParser::parseFiniteDouble(QStringView(parts[i]).trimmed());
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    // The origin may be negative, the size may not: "-0.1,0,1,1" passes and "0,0,0,1" fails.
    if (!(values[2] > 0.0) || !(values[3] > 0.0))
        return std::nullopt;
    return QRectF(values[0], values[1], values[2], values[3]);
}
