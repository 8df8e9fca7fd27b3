#pragma once

#include "format/GradientElementHandler.h"

// The zdq "gradient" definition: "start-point", "end-point" and
// "focus-point" (points), "gradientTransform", "spread-method" ("pad" 0,
// "repeat" 2, anything else or none reflect 1), "color-interpolation"
// ("linearRGB" interpolates in linear light), "type" ("linear"; anything
// else is radial, centred on the start point through the end point) and
// "id", with its "stop" children. Fewer than two stops, or a missing start
// or end point, define nothing.
class ZdqGradientHandler : public GradientElementHandler
{
public:
    static inline const QString START_KEY = QStringLiteral("start-point");
    static inline const QString END_KEY = QStringLiteral("end-point");
    static inline const QString FOCUS_KEY = QStringLiteral("focus-point");
    static inline const QString SPREAD_KEY = QStringLiteral("spread-method");
    static inline const QString TYPE_KEY = QStringLiteral("type");

    // The points are read by the point syntax.
    const AttributeParser *getAttributeParser(const ReadContext &context, const QString &name) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;

    // The cycle method of a "spread-method" text.
    static int cycleMethodOf(const QString &spreadMethod);
};
