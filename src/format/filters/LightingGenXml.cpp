/*
 * Reads and writes what the lighting primitives have in common: a colour held by the primitive's
 * own attribute, and the light-source child that carries this colour in memory.
 */
#include "format/filters/LightingGenXml.h"

#include "export/SvgAttributeWriter.h"
#include "format/filters/LightParser.h"
#include "format/filters/LightSerializer.h"
#include "format/filters/PrimitiveAttributes.h"
#include "format/ColorValueParser.h"
#include "format/ReadContext.h"
#include "format/XmlPullParser.h"
#include "format/XmlSerializer.h"
#include "util/FormatException.h"

namespace {

const QString LIGHTING_COLOR = QStringLiteral("lighting-color");

} // namespace

LightPtr LightingGenXml::readLight(const PrimitiveAttributes &attributes, XmlPullParser &parser)
{
    ReadContext &context = attributes.context();
    QColor colour(Qt::white);
    const QString text = attributes.value(LIGHTING_COLOR);
    if (!text.isNull()) {
        try {
            // A value that stands for no colour keeps the white set above.
            colour = ColorValueParser::color(context, text).value_or(colour);
        } catch (const FormatException &failure) {
            context.warn(QStringLiteral("\"lighting-color\" \"%1\" is ignored: %2").arg(text, failure.message()));
        }
    }
    // The light is made opaque whatever alpha the colour text had; writeLight likewise writes just
    // red, green and blue.
    colour.setAlpha(255);
    LightPtr light;
    readChildren(parser, [&] {
        // A child that is no light leaves the earlier result alone: a distant light, a description
        // and a point light in that order give the point light.
        if (LightPtr read = LightParser::read(colour, context, parser))
            light = std::move(read);
    });
    return light;
}

void LightingGenXml::writeLight(const LightPtr &light, XmlSerializer &out)
{
    if (!light)
        return;
    out.attribute(LIGHTING_COLOR, SvgAttributeWriter::toRgbText(light->getColor()));
    LightSerializer::write(light, out);
}
