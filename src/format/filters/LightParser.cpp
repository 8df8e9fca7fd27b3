/*
 * Builds a light from the element at the parser's current start tag. The element name picks the
 * kind, the kind's function creates a light holding the defaults and the caller's colour, and a
 * shared template then overwrites those values that the attributes supply. The parser is taken as
 * const throughout, so moving on is left to the caller.
 */
#include "format/filters/LightParser.h"

#include "filter/DistantLight.h"
#include "filter/PointLight.h"
#include "format/filters/PrimitiveAttributes.h"
#include "filter/SpotLight.h"
#include "format/XmlPullParser.h"

namespace {

// Sets each value of a light from the attribute of its name that reads as
// a double.
template <class Light>
void readValues(const PrimitiveAttributes &attributes, Light &light,
                std::initializer_list<std::pair<const char *, void (Light::*)(double)>> values)
{
    // An absent or unreadable attribute answers nullopt, so its setter is not called and the value
    // given to the constructor stays. An attribute that reads as 0 does call the setter.
    for (const auto &[name, setter] : values) {
        if (const std::optional<double> value = attributes.toDouble(QLatin1String(name)))
            (light.*setter)(*value);
    }
}

} // namespace

LightPtr LightParser::read(const QColor &colour, ReadContext &context, const XmlPullParser &parser)
{
    const QString &name = parser.getName();
    if (name == u"feDistantLight")
        return readDistant(colour, context, parser);
    if (name == u"fePointLight")
        return readPoint(colour, context, parser);
    if (name == u"feSpotLight")
        return readSpot(colour, context, parser);
    // Null tells LightingGenXml::readLight that this child is something else, such as a
    // description, and that a light found earlier is to be kept.
    return nullptr;
}

std::shared_ptr<DistantLight> LightParser::readDistant(const QColor &colour, ReadContext &context,
                                                       const XmlPullParser &parser)
{
    auto light = std::make_shared<DistantLight>(0.0, 0.0, colour);
    // The temporary attributes live until the end of this statement, which covers the whole call
    // that refers to them.
    readValues<DistantLight>(PrimitiveAttributes(context, parser), *light,
                             {{"azimuth", &DistantLight::setAzimuth}, {"elevation", &DistantLight::setElevation}});
    return light;
}

std::shared_ptr<PointLight> LightParser::readPoint(const QColor &colour, ReadContext &context,
                                                   const XmlPullParser &parser)
{
    auto light = std::make_shared<PointLight>(0.0, 0.0, 0.0, colour);
    readValues<PointLight>(PrimitiveAttributes(context, parser), *light,
                           {{"x", &PointLight::setX}, {"y", &PointLight::setY}, {"z", &PointLight::setZ}});
    return light;
}

std::shared_ptr<SpotLight> LightParser::readSpot(const QColor &colour, ReadContext &context,
                                                 const XmlPullParser &parser)
{
    // Position and target default to 0, followed by the exponent 1 and the cone angle 180. With
    // x="5" and limitingConeAngle="30" alone, the light ends up with x 5, cone angle 30, exponent
    // 1 and 0 for the rest.
    auto light = std::make_shared<SpotLight>(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 180.0, colour);
    readValues<SpotLight>(PrimitiveAttributes(context, parser), *light,
                          {{"x", &SpotLight::setX},
                           {"y", &SpotLight::setY},
                           {"z", &SpotLight::setZ},
                           {"pointsAtX", &SpotLight::setPointsAtX},
                           {"pointsAtY", &SpotLight::setPointsAtY},
                           {"pointsAtZ", &SpotLight::setPointsAtZ},
                           {"specularExponent", &SpotLight::setSpecularExponent},
                           {"limitingConeAngle", &SpotLight::setLimitingConeAngle}});
    return light;
}
