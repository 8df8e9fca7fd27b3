#pragma once

#include "format/XGenerator.h"

// Makes empty shape elements ("GeomShape").
class XShapeGenerator : public XGenerator
{
public:
    QString getTypeName() const override;
    XComponentPtr create() const override;
    XComponentPtr read(XReadContext &context, XTokenizer &tokenizer) const override;
};
