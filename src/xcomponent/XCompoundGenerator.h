#pragma once

#include "format/XGenerator.h"

// Makes empty groups ("Group").
class XCompoundGenerator : public XGenerator
{
public:
    QString getTypeName() const override;
    XComponentPtr create() const override;
    XComponentPtr read(XReadContext &context, XTokenizer &tokenizer) const override;
};
