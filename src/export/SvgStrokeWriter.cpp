/*
 * Writes line styles as SVG stroke attributes, leaving out whatever equals the default stroke.
 * This rests on inheritance: an enclosing group has to carry writeDefaults, because the default
 * miter limit is not SVG's own, and writeStroke then adds the differences. Both read the one
 * defaultStroke(), so they cannot drift apart.
 */
#include "export/SvgStrokeWriter.h"

#include "format/XmlSerializer.h"
#include "stroke/BasicStrokeParam.h"
#include "util/NumberText.h"

const GenericStroke &SvgStrokeWriter::defaultStroke()
{
    // A local static is initialised once even when threads race for the first call, so the
    // reference can be shared.
    static const GenericStroke stroke{BasicStrokeParam(1.0f)};
    return stroke;
}

void SvgStrokeWriter::writeStroke(const GenericStroke &stroke, XmlSerializer &out)
{
    const GenericStroke &standard = defaultStroke();
    // Compared exactly, since even a slight difference would be lost to the inherited value.
    if (stroke.getLineWidth() != standard.getLineWidth())
        out.attribute(QStringLiteral("stroke-width"), NumberText::toString(stroke.getLineWidth()));
    if (stroke.getLineJoin() != standard.getLineJoin())
        writeJoin(stroke.getLineJoin(), out);
    if (stroke.getEndCap() != standard.getEndCap())
        writeCap(stroke.getEndCap(), out);
    if (stroke.getMiterLimit() != standard.getMiterLimit())
        out.attribute(QStringLiteral("stroke-miterlimit"), NumberText::toString(stroke.getMiterLimit()));
    // Needs no comparison: the default is solid, so an empty dash array already means no change.
    writeDashes(stroke.getDashPhase(), stroke.getDashArray(), out);
}

void SvgStrokeWriter::writeDefaults(XmlSerializer &out)
{
    const GenericStroke &standard = defaultStroke();
    out.attribute(QStringLiteral("stroke-width"), NumberText::toString(standard.getLineWidth()));
    writeJoin(standard.getLineJoin(), out);
    writeCap(standard.getEndCap(), out);
    out.attribute(QStringLiteral("stroke-miterlimit"), NumberText::toString(standard.getMiterLimit()));
}

void SvgStrokeWriter::writeJoin(int join, XmlSerializer &out)
{
    static const QString names[] = {QStringLiteral("miter"), QStringLiteral("round"), QStringLiteral("bevel")};
    // The range test guards the array index; with an unknown code the inherited join stays in
    // force.
    if (join >= 0 && join < 3)
        out.attribute(QStringLiteral("stroke-linejoin"), names[join]);
}

void SvgStrokeWriter::writeCap(int cap, XmlSerializer &out)
{
    static const QString names[] = {QStringLiteral("butt"), QStringLiteral("round"), QStringLiteral("square")};
    if (cap >= 0 && cap < 3)
        out.attribute(QStringLiteral("stroke-linecap"), names[cap]);
}

void SvgStrokeWriter::writeDashes(float phase, const QList<float> &dashArray, XmlSerializer &out)
{
    // The phase is dropped too, as it has no effect without dashes.
    if (dashArray.isEmpty())
        return;
    QString lengths;
    for (float length : dashArray) {
        if (!lengths.isEmpty())
            lengths += u',';
        lengths += NumberText::toString(length);
    }
    out.attribute(QStringLiteral("stroke-dasharray"), lengths);
    out.attribute(QStringLiteral("stroke-dashoffset"), NumberText::toString(phase));
}
