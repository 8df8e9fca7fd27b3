#pragma once

#include "paint/PaintAgent.h"

#include <QString>
#include <QTransform>

class ColorPaintAgent;
class GradientPaintAgent;
class WrittenMap;
class XmlSerializer;

// Writes the definition of a paint that an element refers to, once per
// output: colours (and paint placeholders never resolved, with their
// placeholder colour) as "solidColor", linear and radial gradients as
// "gradient" with one "stop" per colour, object patterns as "pattern"
// (PatternDefinitionWriter), image textures as "tile"
// (TileDefinitionWriter). Other kinds of paint write nothing.
class PaintDefinitionWriter
{
public:
    PaintDefinitionWriter() = delete;

    // Nothing for a paint (or an equal one) the written map holds already;
    // otherwise the definition, recorded in the written map under the id it
    // is written with.
    static void writePaint(const PaintAgentPtr &paint, WrittenMap &written, XmlSerializer &out);

    // "matrix(m00, m10, m01, m11, m02, m12)".
    static QString matrixText(const QTransform &transform);

private:
    static void writeSolidColor(const ColorPaintAgent &paint, const QString &id, XmlSerializer &out);
    static void writeGradient(const GradientPaintAgent &paint, const QString &id, XmlSerializer &out);
};
