#pragma once

#include "paint/PaintAgent.h"

#include <QString>

#include <memory>

class DefinitionTable;
class StringTokenizer;

// Reads the paint blocks of one kind from the older object text: the format
// half of the kind's PaintAgentGenerator. One shared, stateless instance per
// kind, found by the kind's name.
//
// The table is closed: it holds the readers of the built-in kinds, and a
// kind read from a file only ever looks one of them up.
class PaintAgentGeneratorReader
{
public:
    PaintAgentGeneratorReader(const PaintAgentGeneratorReader &) = delete;
    PaintAgentGeneratorReader &operator=(const PaintAgentGeneratorReader &) = delete;
    virtual ~PaintAgentGeneratorReader() = default;

    // Reads one block of the older object text (its kind word already taken),
    // enters the paint into `definitions` under its identifier and returns it;
    // null when the block defines nothing. A malformed number throws
    // FormatException.
    virtual PaintAgentPtr read(StringTokenizer &tokenizer, DefinitionTable &definitions) const = 0;

    // The reader of `kind`, or null when the kind has none.
    static std::shared_ptr<const PaintAgentGeneratorReader> getReader(const QString &kind);

    // The next token taken with `delimiters` (which stay the tokenizer's
    // current set), or "NULL" when none is left.
    static QString nextToken(StringTokenizer &tokenizer, const QString &delimiters);
    // The same with the tokenizer's current set.
    static QString nextToken(StringTokenizer &tokenizer);

protected:
    PaintAgentGeneratorReader() = default;

    // Enters a paint that was read into `definitions` under `id`, or under
    // its own fresh identifier when `id` is empty, and returns it.
    static PaintAgentPtr define(const PaintAgentPtr &paint, const QString &id, DefinitionTable &definitions);
};

using PaintAgentGeneratorReaderPtr = std::shared_ptr<const PaintAgentGeneratorReader>;
