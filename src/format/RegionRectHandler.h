#pragma once

#include "format/ElementHandler.h"

// A "region-rect" inside "text-flow-region": a whole-number rectangle of
// "x", "y", "width" and "height" truncated toward zero; a missing or
// unreadable value gives nothing, so that region is left out.
class RegionRectHandler : public ElementHandler
{
public:
    static const RegionRectHandler &getInstance();

    QString getListKey(const QString &childName) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
};
