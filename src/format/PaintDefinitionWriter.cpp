/*
 * Writes the definition of a paint the first time it is met in an output. The entry point skips
 * what the written map already holds, then chooses by the kind of the paint. Solid colours and
 * gradients are written here under an id taken from the written map, while patterns and image
 * textures go to writers of their own, which receive the map itself. The matrix text is public so
 * that a transform can be written in the same form elsewhere.
 */
#include "format/PaintDefinitionWriter.h"

#include "format/ColorText.h"
#include "format/DelayedPaintAgent.h"
#include "format/PatternDefinitionWriter.h"
#include "format/TileDefinitionWriter.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "paint/ColorPaintAgent.h"
#include "paint/ImagePaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"
#include "paint/XPatternPaintAgent.h"
#include "util/NumberText.h"

namespace {

QString floatPair(float x, float y)
{
    return NumberText::toString(x) + u' ' + NumberText::toString(y);
}

// Cycle method 1 gives "reflect", for example. A number outside 0 to 2 gives a null text, on which
// writeGradient leaves the attribute out.
QString spreadText(int cycleMethod)
{
    switch (cycleMethod) {
    case 0:
        return QStringLiteral("pad");
    case 1:
        return QStringLiteral("reflect");
    case 2:
        return QStringLiteral("repeat");
    default:
        return QString();
    }
}

} // namespace

void PaintDefinitionWriter::writePaint(const PaintAgentPtr &paint, WrittenMap &written, XmlSerializer &out)
{
    // This test has to come before any assignId call: it is what keeps a paint shared by several
    // elements from being defined twice.
    if (!paint || written.isWritten(paint))
        return;
    const QString kind = paint->getKind();
    // A placeholder is written through its ColorPaintAgent side, just like a plain colour. The id
    // is assigned only once the cast has succeeded, so no id is recorded for a definition that is
    // not written.
    if (kind == ColorPaintAgent::kind() || kind == DelayedPaintAgent::kind()) {
        if (const auto *color = dynamic_cast<const ColorPaintAgent *>(paint.get()))
            writeSolidColor(*color, written.assignId(paint), out);
    } else if (kind == LinearGradientPaintAgent::kind() || kind == RadialGradientPaintAgent::kind()) {
        if (const auto *gradient = dynamic_cast<const GradientPaintAgent *>(paint.get()))
            writeGradient(*gradient, written.assignId(paint), out);
    } else if (kind == XPatternPaintAgent::kind()) {
        PatternDefinitionWriter::write(paint, written, out);
    } else if (kind == ImagePaintAgent::kind()) {
        TileDefinitionWriter::write(paint, written, out);
    }
}

QString PaintDefinitionWriter::matrixText(const QTransform &t)
{
    // The order is column by column, as SVG expects, with the translation last: a move by (5, 7)
    // gives the values 1, 0, 0, 1, 5, 7.
    return QStringLiteral("matrix(") + NumberText::toString(t.m11()) + QStringLiteral(", ")
           + NumberText::toString(t.m12()) + QStringLiteral(", ") + NumberText::toString(t.m21())
           + QStringLiteral(", ") + NumberText::toString(t.m22()) + QStringLiteral(", ")
           + NumberText::toString(t.dx()) + QStringLiteral(", ") + NumberText::toString(t.dy()) + u')';
}

void PaintDefinitionWriter::writeSolidColor(const ColorPaintAgent &paint, const QString &id, XmlSerializer &out)
{
    out.startTag(QStringLiteral("solidColor"));
    out.attribute(QStringLiteral("id"), id);
    // An invalid colour leaves "color-value" out, but the element and its id are still written, so
    // references to it find a definition.
    if (paint.getColor().isValid())
        out.attribute(QStringLiteral("color-value"), ColorText::format(paint.getColor()));
    out.endTag();
}

void PaintDefinitionWriter::writeGradient(const GradientPaintAgent &paint, const QString &id, XmlSerializer &out)
{
    out.startTag(QStringLiteral("gradient"));
    out.attribute(QStringLiteral("id"), id);
    // Only linear and radial gradients get here from writePaint, so whatever is not linear is
    // radial.
    out.attribute(QStringLiteral("type"), paint.getKind() == LinearGradientPaintAgent::kind() ? QStringLiteral("linear")
                                                                                             : QStringLiteral("radial"));
    const QString spread = spreadText(paint.getCycleMethod());
    if (!spread.isEmpty())
        out.attribute(QStringLiteral("spread-method"), spread);
    out.attribute(QStringLiteral("start-point"), floatPair(paint.getStartX(), paint.getStartY()));
    out.attribute(QStringLiteral("end-point"), floatPair(paint.getEndX(), paint.getEndY()));
    // An identity transform is left out, as it changes nothing.
    if (!paint.getTransform().isIdentity())
        out.attribute(QStringLiteral("gradientTransform"), matrixText(paint.getTransform()));
    // Only a gradient that does not blend in sRGB is marked; the missing attribute stands for
    // sRGB.
    if (!paint.isSRGB())
        out.attribute(QStringLiteral("color-interpolation"), QStringLiteral("linearRGB"));
    if (const std::optional<QPointF> &focus = paint.getFocus())
        out.attribute(QStringLiteral("focus-point"),
                      NumberText::toString(focus->x()) + u' ' + NumberText::toString(focus->y()));
    const QList<QColor> &colors = paint.getColors();
    const QList<float> &fractions = paint.getFractions();
    // The colours decide the number of stops. With three colours and two fractions the third stop
    // is written without an offset; fractions beyond the last colour are dropped.
    for (qsizetype i = 0; i < colors.size(); ++i) {
        out.startTag(QStringLiteral("stop"));
        out.attribute(QStringLiteral("stop-color"), ColorText::format(colors[i]));
        if (i < fractions.size())
            out.numberAttribute(QStringLiteral("offset"), fractions[i]);
        out.endTag();
    }
    out.endTag();
}
