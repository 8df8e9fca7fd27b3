#pragma once

#include "filter/Light.h"
#include "format/filters/FilterGeneratorXml.h"

class PrimitiveAttributes;

// The document form the two lighting kinds share (DiffuseLightingGenXml,
// SpecularLightingGenXml): the lighting colour and the light-source child.
class LightingGenXml : public FilterGeneratorXml
{
protected:
    using FilterGeneratorXml::FilterGeneratorXml;

    // The light of the element at whose start tag the parser stands, in the
    // colour of its "lighting-color" (white when missing, "none" or in
    // error, with a warning for an error): the last light-source child up to
    // the element's end tag, where the parser is left; null without one.
    static LightPtr readLight(const PrimitiveAttributes &attributes, XmlPullParser &parser);
    // "lighting-color" as "rgb(r,g,b)" of the light's colour as it was given,
    // then the light-source child. Nothing without light.
    static void writeLight(const LightPtr &light, XmlSerializer &out);
};
