/*
 * Visits a pattern's content twice with the same WrittenMap: once for the definitions it needs,
 * once for the element itself. The first visit comes before the start tag, so those definitions
 * stand in front of "pattern" and not inside it.
 */
#include "format/PatternDefinitionWriter.h"

#include "format/ColorText.h"
#include "format/DefineWriter.h"
#include "format/PaintDefinitionWriter.h"
#include "format/WrittenMap.h"
#include "format/XObjectWriter.h"
#include "format/XmlSerializer.h"
#include "paint/XPatternPaintAgent.h"
#include "xcomponent/XComponent.h"

void PatternDefinitionWriter::write(const PaintAgentPtr &paint, WrittenMap &written, XmlSerializer &out)
{
    const auto *pattern = dynamic_cast<const XPatternPaintAgent *>(paint.get());
    if (!pattern)
        return;
    // Must precede both visits to the content, since this is what makes a reference back to the
    // pattern come out as an id instead of an endless recursion.
    const QString id = written.assignId(paint);
    const XComponentPtr &content = pattern->getContent();
    if (content)
        DefineWriter::getWriterForType(content->getTypeName()).writeDefinitions(content, written, out);

    out.startTag(ELEMENT_NAME);
    out.attribute(QStringLiteral("id"), id);
    out.attribute(QStringLiteral("patternUnits"), QStringLiteral("userSpaceOnUse"));
    const QRectF &tile = pattern->getBounds();
    out.numberAttribute(QStringLiteral("x"), tile.x());
    out.numberAttribute(QStringLiteral("y"), tile.y());
    out.numberAttribute(QStringLiteral("width"), tile.width());
    out.numberAttribute(QStringLiteral("height"), tile.height());
    // An invalid colour means the pattern has no background.
    if (pattern->getBackground().isValid())
        out.attribute(QStringLiteral("background-fill"), ColorText::format(pattern->getBackground()));
    if (!pattern->getTransform().isIdentity())
        out.attribute(QStringLiteral("patternTransform"), PaintDefinitionWriter::matrixText(pattern->getTransform()));
    if (content)
        DefineWriter::getWriterForType(content->getTypeName()).writeElement(content, written, out);
    out.endTag();
}
