/*
 * Answers marker values with an empty result and keeps a flag in the context, so that a read warns
 * once.
 */
#include "format/SvgMarkerPropertyParser.h"

#include "format/ReadContext.h"
#include "format/ReferenceText.h"

ReadValue SvgMarkerPropertyParser::parse(ReadContext &context, const QString &text) const
{
    const QString id = ReferenceText::idOf(text.trimmed());
    // A text without an id leaves the flag unset, so a later reference is still reported.
    if (id.isEmpty() || context.contains(REPORTED_KEY))
        return ReadValue();
    context.insert(REPORTED_KEY, QStringLiteral("true"));
    context.warn(QStringLiteral("The marker \"%1\" is ignored: markers of SVG documents are not drawn.").arg(id));
    return ReadValue();
}
