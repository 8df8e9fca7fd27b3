#pragma once

#include "format/objects/XGeneratorReader.h"

// Reads the XShapeGenerator's objects of the older dialect.
class XShapeGeneratorReader : public XGeneratorReader
{
public:
    XComponentPtr read(const XGenerator &generator, XReadContext &context, XTokenizer &tokenizer) const override;
};
