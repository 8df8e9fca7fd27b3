/*
 * Reads a group by walking its tags until "</Group" or the end of input. Nested objects go to
 * XObjectReader, nested groups come back into the same method, and other tags are collected in a
 * record. The group is made only after the loop, so it is made even when it has no children.
 */
#include "format/objects/XCompoundGeneratorReader.h"

#include "format/XObjectReader.h"
#include "format/XObjectRecord.h"
#include "format/XReadContext.h"
#include "util/XTokenizer.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XGenerator.h"

XComponentPtr XCompoundGeneratorReader::read(const XGenerator &generator, XReadContext &context,
                                             XTokenizer &tokenizer) const
{
    // Held until the method returns, so each nested group adds its own Level on top of those of
    // the groups around it.
    const XReadContext::Level level(context);
    context.countElement();
    XObjectRecord record;
    XComponentList children;
    for (;;) {
        const QString tag = tokenizer.next(XTokenizer::tagTokenDelimiters());
        if (tag == XTokenizer::endToken() || tag == QLatin1String("</Group"))
            break;
        XComponentPtr child;
        if (tag == QLatin1String("<Object"))
            child = XObjectReader::readObject(context, tokenizer);
        else if (tag == QLatin1String("<Group"))
            child = read(generator, context, tokenizer);
        else
            record.readTag(tag, context, tokenizer);
        // An object that yields no element is left out, so the list never holds a null.
        if (child)
            children.append(child);
    }
    XComponentPtr group = generator.create();
    // The children are in place before the record's values are applied to the group.
    group->setChildren(children);
    record.applyTo(*group);
    return group;
}
