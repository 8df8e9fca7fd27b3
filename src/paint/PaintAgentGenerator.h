#pragma once

#include "paint/PaintAgent.h"

#include <QString>

#include <memory>

class DefinitionTable;
class PaintParam;
class StringTokenizer;

// Makes the paint objects of one kind, from a parameter record or from a
// paint block of the older object text. One shared instance per kind, held by
// PaintAgentFactory.
class PaintAgentGenerator
{
public:
    virtual ~PaintAgentGenerator() = default;

    // The paint for a record of this generator's kind; a record of another
    // class throws StellarcException.
    virtual PaintAgentPtr createPaintAgent(const PaintParam &param) const = 0;
    // Reads one block of the older object text (its kind word already taken),
    // enters the paint into `definitions` under its identifier and returns it;
    // null when the block defines nothing. A malformed number throws
    // FormatException.
    virtual PaintAgentPtr read(StringTokenizer &tokenizer, DefinitionTable &definitions) const = 0;
    virtual QString getKind() const = 0;

    // The next token taken with `delimiters` (which stay the tokenizer's
    // current set), or "NULL" when none is left.
    static QString nextToken(StringTokenizer &tokenizer, const QString &delimiters);
    // The same with the tokenizer's current set.
    static QString nextToken(StringTokenizer &tokenizer);

protected:
    PaintAgentGenerator() = default;

    // Enters a paint that was read into `definitions` under `id`, or under
    // its own fresh identifier when `id` is empty, and returns it.
    static PaintAgentPtr define(const PaintAgentPtr &paint, const QString &id, DefinitionTable &definitions);
};

using PaintAgentGeneratorPtr = std::shared_ptr<PaintAgentGenerator>;
