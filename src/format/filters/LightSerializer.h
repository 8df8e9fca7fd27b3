#pragma once

#include "filter/Light.h"

class XmlSerializer;

// Writes a light source as its element: "feDistantLight" ("azimuth",
// "elevation"), "fePointLight" ("x", "y", "z") or "feSpotLight" ("x", "y",
// "z", "pointsAtX", "pointsAtY", "pointsAtZ", "specularExponent",
// "limitingConeAngle"), every value a double text. No light writes nothing.
class LightSerializer
{
public:
    LightSerializer() = delete;

    static void write(const LightPtr &light, XmlSerializer &out);
};
