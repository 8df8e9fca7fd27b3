/*
 * Collects child rectangles into one list value. getListKey and getChildHandler answer for the
 * same child name, and createResult reads back the list stored under the key they agree on.
 */
#include "format/TextFlowRegionHandler.h"

#include "format/RegionRectHandler.h"

#include <QList>
#include <QRect>

namespace {

const QString REGION_RECT = QStringLiteral("region-rect");

} // namespace

QString TextFlowRegionHandler::getListKey(const QString &childName) const
{
    return childName == REGION_RECT ? RECT_LIST_KEY : QString();
}

const TagHandler *TextFlowRegionHandler::getChildHandler(const ReadContext &context,
                                                         const QString &childName) const
{
    Q_UNUSED(context);
    // Null for other names means this handler offers no reader for them.
    return childName == REGION_RECT ? &RegionRectHandler::getInstance() : nullptr;
}

ReadValue TextFlowRegionHandler::createResult(ReadContext &context, XmlPullParser &parser,
                                              PropertyMap &properties) const
{
    Q_UNUSED(context);
    Q_UNUSED(parser);
    QList<QRect> regions;
    if (const ValueListPtr list = properties.list(RECT_LIST_KEY)) {
        for (const ReadValue &value : *list) {
            // An entry that holds no QRect is passed over, so it leaves no gap in the regions.
            if (const QRect *rect = value.get<QRect>())
                regions.append(*rect);
        }
    }
    // Without a rectangle the result is null, not an empty list, so a reader can test for its
    // presence alone.
    if (regions.isEmpty())
        return ReadValue();
    return ReadValue::of(regions);
}
