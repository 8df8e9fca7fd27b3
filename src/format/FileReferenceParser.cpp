/*
 * Resolves a reference against the document's base and yields its path only when that is local,
 * otherwise nothing.
 */
#include "format/FileReferenceParser.h"

#include "format/DocumentBaseResolver.h"

ReadValue FileReferenceParser::parse(ReadContext &context, const QString &text) const
{
    const DocumentBaseResolver::Resolution resolution = DocumentBaseResolver::resolve(context, text);
    if (resolution.kind == DocumentBaseResolver::Resolution::LocalPath)
        return resolution.path;
    return ReadValue();
}
