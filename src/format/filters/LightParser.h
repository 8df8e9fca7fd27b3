#pragma once

#include "filter/Light.h"

#include <QColor>

#include <memory>

class DistantLight;
class PointLight;
class ReadContext;
class SpotLight;
class XmlPullParser;

// Reads a light-source element ("feDistantLight", "fePointLight",
// "feSpotLight") at whose start tag the parser stands into a light of that
// kind with the given colour. Each value is a double attribute; a missing or
// unreadable one (with a warning) keeps its default, other attributes are
// ignored. The parser stays where it is.
class LightParser
{
public:
    LightParser() = delete;

    // The light of the element named by the parser's current start tag, or
    // null when it is no light-source element.
    static LightPtr read(const QColor &colour, ReadContext &context, const XmlPullParser &parser);

    // "azimuth", "elevation" (0, 0).
    static std::shared_ptr<DistantLight> readDistant(const QColor &colour, ReadContext &context,
                                                     const XmlPullParser &parser);
    // "x", "y", "z" (0, 0, 0).
    static std::shared_ptr<PointLight> readPoint(const QColor &colour, ReadContext &context,
                                                 const XmlPullParser &parser);
    // "x", "y", "z", "pointsAtX", "pointsAtY", "pointsAtZ" (0 each),
    // "specularExponent" (1), "limitingConeAngle" (180).
    static std::shared_ptr<SpotLight> readSpot(const QColor &colour, ReadContext &context,
                                               const XmlPullParser &parser);
};
