#pragma once

#include "format/objects/XGeneratorReader.h"

// Reads the text objects of the older dialect (XTextReader), for the text
// kind (XTextGenerator) and the text art kind (XTextArtGenerator) alike.
class XTextGeneratorReader : public XGeneratorReader
{
public:
    XComponentPtr read(const XGenerator &generator, XReadContext &context, XTokenizer &tokenizer) const override;
};
