/*
 * Writes a stroke as a definition element unless it is null or the WrittenMap already knows it.
 * The id is assigned through that map, so elements written afterwards with the same map can refer
 * to the definition.
 */
#include "format/LineStyleWriter.h"

#include "format/LineStyleSyntax.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "util/NumberText.h"

#include <QStringList>

void LineStyleWriter::write(const GenericStrokePtr &lineStyle, WrittenMap &written, XmlSerializer &out)
{
    if (!lineStyle || written.isWritten(lineStyle))
        return;
    const QString id = written.assignId(lineStyle);
    out.startTag(QStringLiteral("basicLineStyle"));
    out.attribute(QStringLiteral("id"), id);
    out.numberAttribute(QStringLiteral("linewidth"), lineStyle->getLineWidth());
    out.numberAttribute(QStringLiteral("miterlimit"), lineStyle->getMiterLimit());
    out.attribute(QStringLiteral("linejoin"), LineStyleSyntax::joinText(lineStyle->getLineJoin()));
    out.attribute(QStringLiteral("linecap"), LineStyleSyntax::capText(lineStyle->getEndCap()));
    // A solid line gets no "dasharray", which the definition reader takes as solid; "dashoffset"
    // is written either way.
    if (lineStyle->isDashed()) {
        QStringList dashes;
        for (const float dash : lineStyle->getDashArray())
            dashes.append(NumberText::toString(dash));
        out.attribute(QStringLiteral("dasharray"), dashes.join(u' '));
    }
    out.numberAttribute(QStringLiteral("dashoffset"), lineStyle->getDashPhase());
    out.endTag();
}
