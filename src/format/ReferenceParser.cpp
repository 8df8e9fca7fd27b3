/*
 * Resolves a "url(#id)" text to the value the context holds under that id. The lookup happens at
 * the moment of parsing, so a definition has to be read before the attribute that refers to it.
 */
#include "format/ReferenceParser.h"

#include "format/ReadContext.h"
#include "format/ReferenceText.h"

ReadValue ReferenceParser::parse(ReadContext &context, const QString &text) const
{
    const QString id = ReferenceText::idOf(text);
    // "url(#)" ends here too, because its id is empty.
    if (id.isEmpty())
        return ReadValue();
    if (context.contains(id))
        return context.value(id);
    context.warn(notRenderedWarning(id));
    return ReadValue();
}

QString ReferenceParser::notRenderedWarning(const QString &id)
{
    return QStringLiteral("Reference to id '") + id
           + QStringLiteral("' is not rendered. You may need to put the defination before where "
                            "it is referred.");
}
