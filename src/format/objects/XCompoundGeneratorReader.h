#pragma once

#include "format/objects/XGeneratorReader.h"

// Reads the XCompoundGenerator's objects of the older dialect.
class XCompoundGeneratorReader : public XGeneratorReader
{
public:
    XComponentPtr read(const XGenerator &generator, XReadContext &context, XTokenizer &tokenizer) const override;
};
