/*
 * Hands the text block to XTextReader unchanged; unlike the image and shape readers, it does not
 * count the element itself.
 */
#include "format/objects/XTextGeneratorReader.h"

#include "format/XTextReader.h"

XComponentPtr XTextGeneratorReader::read(const XGenerator &generator, XReadContext &context,
                                         XTokenizer &tokenizer) const
{
    return XTextReader::read(generator, context, tokenizer);
}
