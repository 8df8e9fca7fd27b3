/*
 * Builds a whole-number rectangle from four float properties, and gives nothing as soon as one of
 * them is absent.
 */
#include "format/RegionRectHandler.h"

#include "util/MathUtil.h"

#include <QRect>

const RegionRectHandler &RegionRectHandler::getInstance()
{
    static const RegionRectHandler instance;
    return instance;
}

QString RegionRectHandler::getListKey(const QString &childName) const
{
    Q_UNUSED(childName);
    return QString();
}

ReadValue RegionRectHandler::createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const
{
    Q_UNUSED(context);
    Q_UNUSED(parser);
    int values[4] = {};
    // The order matters: values is filled by index and handed to QRect as x, y, width, height.
    const char *const names[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        const std::optional<float> value = properties.get<float>(QString::fromLatin1(names[i]));
        if (!value)
            return ReadValue();
        // Each number is cut on its own, so 10.9 becomes 10.
        values[i] = MathUtil::toInt(*value);
    }
    return ReadValue::of(QRect(values[0], values[1], values[2], values[3]));
}
