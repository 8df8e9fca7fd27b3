#pragma once

#include "paint/PaintAgent.h"

#include <QSizeF>
#include <QString>

class GradientPaintAgent;
class ImagePaintAgent;
class RadialGradientPaintAgent;
class SvgElementOutput;
class WrittenMap;
class XPatternPaintAgent;
class XmlSerializer;

// Paint servers of SVG export, to stand inside "defs": a linear or radial
// gradient, an object pattern or an image texture, each written once per
// output (a paint that written holds, or one equal to it, is skipped) and
// recorded in written under the id that references to it then use
// (SvgAttributeWriter::writePaint). Solid colours need no definition.
//
// A paint in bounding-box units is written with "objectBoundingBox" units and
// its own numbers, so that it fits the element it paints as it does on the
// canvas.
class SvgPaintWriter
{
public:
    SvgPaintWriter() = delete;

    // The paint server of paint; nothing for no paint, the solid kinds and
    // a texture without a file. elements writes a pattern's content: its
    // definitions before the "pattern", the element inside it.
    //
    // A texture shows its file through an "image" written once per file
    // (later uses of the file are a "use" of it): referenced by its file URL
    // when DocumentArchiveIO says media are referenced by URL, else by the
    // name DocumentArchiveIO::addComponentFile gives the file (the name the
    // file is stored under beside the output), with the "onload" call of the
    // image loader script naming the image and that name. A file that gives
    // no image leaves the pattern empty: it paints nothing, as on the
    // canvas.
    static void writeDefinition(const PaintAgentPtr &paint, const SvgElementOutput &elements, WrittenMap &written,
                                XmlSerializer &out);

private:
    static void writeLinearGradient(const PaintAgentPtr &paint, const GradientPaintAgent &gradient,
                                    WrittenMap &written, XmlSerializer &out);
    static void writeRadialGradient(const PaintAgentPtr &paint, const RadialGradientPaintAgent &gradient,
                                    WrittenMap &written, XmlSerializer &out);
    // "gradientUnits", then "gradientTransform" when there is one.
    static void writeGradientFrame(const GradientPaintAgent &gradient, XmlSerializer &out);
    // Spread method, colour interpolation and the stops.
    static void writeGradientBody(const GradientPaintAgent &gradient, XmlSerializer &out);
    static void writePattern(const PaintAgentPtr &paint, const XPatternPaintAgent &pattern,
                             const SvgElementOutput &elements, WrittenMap &written, XmlSerializer &out);
    static void writeTexture(const PaintAgentPtr &paint, const ImagePaintAgent &texture, WrittenMap &written,
                             XmlSerializer &out);
    // The image of a texture's file, or a use of the one written before.
    static void writeTextureImage(const QString &path, const QSizeF &size, WrittenMap &written, XmlSerializer &out);
};
