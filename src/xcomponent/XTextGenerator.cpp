#include "xcomponent/XTextGenerator.h"

#include "format/XTextReader.h"

#include "xcomponent/XText.h"

QString XTextGenerator::getTypeName() const
{
    return QStringLiteral("Text");
}

XComponentPtr XTextGenerator::create() const
{
    return std::make_shared<XText>();
}

XComponentPtr XTextGenerator::read(XReadContext &context, XTokenizer &tokenizer) const
{
    return XTextReader::read(*this, context, tokenizer);
}
