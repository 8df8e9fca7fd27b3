#include "paint/PaintAgentGenerator.h"

#include "util/XTokenizer.h"

QString PaintAgentGenerator::nextToken(StringTokenizer &tokenizer, const QString &delimiters)
{
    return XTokenizer::nextTokenOrEnd(tokenizer, delimiters);
}

QString PaintAgentGenerator::nextToken(StringTokenizer &tokenizer)
{
    return XTokenizer::nextTokenOrEnd(tokenizer);
}
