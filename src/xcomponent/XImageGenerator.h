#pragma once

#include "format/XGenerator.h"

// Makes empty image elements ("Image").
class XImageGenerator : public XGenerator
{
public:
    QString getTypeName() const override;
    XComponentPtr create() const override;
    XComponentPtr read(XReadContext &context, XTokenizer &tokenizer) const override;
};
