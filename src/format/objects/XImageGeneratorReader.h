#pragma once

#include "format/objects/XGeneratorReader.h"

// Reads the XImageGenerator's objects of the older dialect.
class XImageGeneratorReader : public XGeneratorReader
{
public:
    XComponentPtr read(const XGenerator &generator, XReadContext &context, XTokenizer &tokenizer) const override;
};
