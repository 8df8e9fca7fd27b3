#pragma once

#include "format/ElementHandler.h"

// The "text-flow-region" element: the rectangles of its "region-rect"
// children (collected under "rect.list"), in document order, as a list of
// QRect; nothing when there are none. Other children are skipped.
class TextFlowRegionHandler : public ElementHandler
{
public:
    static inline const QString RECT_LIST_KEY = QStringLiteral("rect.list");

    QString getListKey(const QString &childName) const override;
    const TagHandler *getChildHandler(const ReadContext &context, const QString &childName) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
};
