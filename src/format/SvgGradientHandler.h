#pragma once

#include "format/GradientElementHandler.h"
#include "format/GradientStopList.h"

#include <QColor>
#include <QList>

#include <memory>
#include <optional>

class GradientPaintAgent;

// What the SVG "linearGradient" and "radialGradient" share. While the
// element is read the read's view box is (0, 0, 1, 1), so that percentages
// in its attributes become fractions; afterwards the enclosing one is back
// (or none, when there was none).
//
// Stops: the element's own; without any, those of the gradient that "href"
// ("#id") names, which must have been defined before, together with its
// cycle method and colour space (and, from a bounding-box gradient of the
// same kind, the coordinates this element does not give); without either
// the element defines nothing. Then "spreadMethod" ("pad", "reflect",
// "repeat"; pad by default) and "color-interpolation" ("linearRGB"; "sRGB"
// and "auto", the default, interpolate in sRGB) override.
class SvgGradientHandler : public GradientElementHandler
{
public:
    static inline const QString HREF_KEY = QStringLiteral("href");
    static inline const QString SPREAD_KEY = QStringLiteral("spreadMethod");
    static inline const QString UNITS_KEY = QStringLiteral("gradientUnits");

    // Reads the element with the view box swapped.
    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;

protected:
    struct Common
    {
        QList<QColor> colors;
        QList<float> fractions;
        int cycleMethod = 0;
        bool sRGB = true;
        // The gradient whose stops were taken, if any.
        std::shared_ptr<GradientPaintAgent> reference;
    };

    // The stops, cycle method and colour space, or nullopt when there are
    // no stops of either kind.
    static std::optional<Common> commonValues(const ReadContext &context, const PropertyMap &properties);
    // True when "gradientUnits" is "userSpaceOnUse".
    static bool isUserSpace(const PropertyMap &properties);
    // A number of the element (a length, as the attribute table reads it).
    static std::optional<float> number(const PropertyMap &properties, const QString &key);
};
