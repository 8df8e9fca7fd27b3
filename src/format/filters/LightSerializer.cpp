/*
 * Writes a light source as a child element, choosing the element from the light's runtime type.
 * The attribute names are those LightParser reads, so a name changed here has to change there too.
 * The light's colour is left to LightingGenXml::writeLight, which puts it on the lighting
 * primitive.
 */
#include "format/filters/LightSerializer.h"

#include "filter/DistantLight.h"
#include "filter/PointLight.h"
#include "filter/SpotLight.h"
#include "format/XmlSerializer.h"

void LightSerializer::write(const LightPtr &light, XmlSerializer &out)
{
    // A null light fails each cast and falls through without output, as does a light of another
    // class. The first cast that succeeds decides, so a class derived from one tested here would
    // need its own branch ahead of its base.
    if (const auto *distant = dynamic_cast<const DistantLight *>(light.get())) {
        out.startTag(QStringLiteral("feDistantLight"));
        out.numberAttribute(QStringLiteral("azimuth"), distant->getAzimuth());
        out.numberAttribute(QStringLiteral("elevation"), distant->getElevation());
        out.endTag();
    } else if (const auto *point = dynamic_cast<const PointLight *>(light.get())) {
        out.startTag(QStringLiteral("fePointLight"));
        out.numberAttribute(QStringLiteral("x"), point->getX());
        out.numberAttribute(QStringLiteral("y"), point->getY());
        out.numberAttribute(QStringLiteral("z"), point->getZ());
        out.endTag();
    } else if (const auto *spot = dynamic_cast<const SpotLight *>(light.get())) {
        out.startTag(QStringLiteral("feSpotLight"));
        out.numberAttribute(QStringLiteral("x"), spot->getX());
        out.numberAttribute(QStringLiteral("y"), spot->getY());
        out.numberAttribute(QStringLiteral("z"), spot->getZ());
        out.numberAttribute(QStringLiteral("pointsAtX"), spot->getPointsAtX());
        out.numberAttribute(QStringLiteral("pointsAtY"), spot->getPointsAtY());
        out.numberAttribute(QStringLiteral("pointsAtZ"), spot->getPointsAtZ());
        out.numberAttribute(QStringLiteral("specularExponent"), spot->getSpecularExponent());
        out.numberAttribute(QStringLiteral("limitingConeAngle"), spot->getLimitingConeAngle());
        out.endTag();
    }
}
