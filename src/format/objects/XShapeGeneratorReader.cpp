/*
 * Reads a shape object by feeding each tag to a record until the object ends, then lets the record
 * make the element, so the tags are all known before the element exists.
 */
#include "format/objects/XShapeGeneratorReader.h"

#include "format/XObjectReader.h"
#include "format/XObjectRecord.h"
#include "format/XReadContext.h"
#include "util/XTokenizer.h"

XComponentPtr XShapeGeneratorReader::read(const XGenerator &generator, XReadContext &context,
                                          XTokenizer &tokenizer) const
{
    context.countElement();
    XObjectRecord record;
    for (;;) {
        const QString tag = tokenizer.next(XTokenizer::tagTokenDelimiters());
        if (XObjectReader::endsObject(tag))
            break;
        record.readTag(tag, context, tokenizer);
    }
    return record.makeElement(generator, false);
}
