/*
 * Turns one object block of the older dialect into an element: it scans tag tokens until a "<type"
 * names a generator, then hands the rest of the block to the reader of that kind, while a group
 * block goes straight to its fixed generator and reader.
 */
#include "format/XObjectReader.h"

#include "format/XReadContext.h"
#include "format/objects/XCompoundGeneratorReader.h"
#include "util/XTokenizer.h"
#include "xcomponent/XCompoundGenerator.h"
#include "xcomponent/XGenerator.h"

XComponentPtr XObjectReader::readObject(XReadContext &context, XTokenizer &tokenizer)
{
    for (;;) {
        const QString token = tokenizer.next(XTokenizer::tagTokenDelimiters());
        if (endsObject(token))
            return nullptr;
        if (token != QLatin1String("<type"))
            continue;
        const QString type = stripClosing(tokenizer.next(XTokenizer::tagTokenDelimiters()));
        const XGeneratorPtr generator = XGenerator::getGenerator(type);
        if (!generator) {
            context.warn(QStringLiteral("Don't understand object type ") + type);
            // When the type token was itself the end, nothing is left to skip.
            if (type != XTokenizer::endToken())
                tokenizer.skipTo(QStringLiteral("</Object"));
            return nullptr;
        }
        return XGeneratorReader::getReader(type).read(*generator, context, tokenizer);
    }
}

XComponentPtr XObjectReader::readGroup(XReadContext &context, XTokenizer &tokenizer)
{
    static const XCompoundGenerator generator;
    static const XCompoundGeneratorReader reader;
    return reader.read(generator, context, tokenizer);
}

QString XObjectReader::stripClosing(const QString &token)
{
    const qsizetype at = token.indexOf(QLatin1String("</"));
    // A token that begins with "</" is kept whole, since a cut at 0 would leave an empty text.
    return at > 0 ? token.left(at) : token;
}

bool XObjectReader::endsObject(const QString &tag)
{
    return tag == XTokenizer::endToken() || tag == QLatin1String("</Object");
}
