/*
 * Both helpers delegate to XTokenizer, so generators share one way of handling exhausted input.
 */
#include "stroke/StrokeGenerator.h"

#include "util/XTokenizer.h"

QString StrokeGenerator::nextToken(StringTokenizer &tokenizer, const QString &delimiters)
{
    return XTokenizer::nextTokenOrEnd(tokenizer, delimiters);
}

QString StrokeGenerator::nextToken(StringTokenizer &tokenizer)
{
    return XTokenizer::nextTokenOrEnd(tokenizer);
}
