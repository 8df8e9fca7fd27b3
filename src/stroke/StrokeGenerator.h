#pragma once

#include "stroke/GenericStroke.h"

#include <QString>

#include <memory>

class DefinitionTable;
class StrokeParam;
class StringTokenizer;

// Makes the strokes of one kind, from a parameter record or from a
// "<LineStyle" block of the older object text. One shared instance per kind,
// held by StrokeFactory.
class StrokeGenerator
{
public:
    virtual ~StrokeGenerator() = default;

    // The stroke for a record of this generator's kind; a record of another
    // class or invalid values throw StellarcException.
    virtual GenericStrokePtr createStroke(const StrokeParam &param) const = 0;
    // Reads one block of the older object text (its kind word already taken),
    // enters the stroke into `definitions` under its identifier and returns
    // it. A malformed number throws FormatException, invalid values
    // StellarcException.
    virtual GenericStrokePtr read(StringTokenizer &tokenizer, DefinitionTable &definitions) const = 0;
    virtual QString getKind() const = 0;

    // The next token taken with `delimiters` (which stay the tokenizer's
    // current set), or "NULL" when none is left.
    static QString nextToken(StringTokenizer &tokenizer, const QString &delimiters);
    // The same with the tokenizer's current set.
    static QString nextToken(StringTokenizer &tokenizer);

protected:
    StrokeGenerator() = default;
};

using StrokeGeneratorPtr = std::shared_ptr<StrokeGenerator>;
