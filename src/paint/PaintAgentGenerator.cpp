/*
 * Hands out tokens through XTokenizer and enters finished paints into a definition table.
 */
#include "paint/PaintAgentGenerator.h"

#include "util/DefinitionTable.h"
#include "util/XTokenizer.h"

QString PaintAgentGenerator::nextToken(StringTokenizer &tokenizer, const QString &delimiters)
{
    return XTokenizer::nextTokenOrEnd(tokenizer, delimiters);
}

QString PaintAgentGenerator::nextToken(StringTokenizer &tokenizer)
{
    return XTokenizer::nextTokenOrEnd(tokenizer);
}

PaintAgentPtr PaintAgentGenerator::define(const PaintAgentPtr &paint, const QString &id, DefinitionTable &definitions)
{
    // The id is set before the put below reads it as the key; an empty id keeps the one the paint
    // has.
    if (!id.isEmpty())
        paint->setId(id);
    definitions.put(paint->getId(), paint);
    return paint;
}
