#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QString>

#include <memory>

class XGenerator;
class XReadContext;
class XTokenizer;

// Reads the objects of one element kind from the older dialect: the format
// half of the kind's XGenerator. One stateless instance per kind, found by
// the kind's type name.
//
// The table is closed: it holds the readers the program registers in code,
// and a type name read from a file only ever looks one of them up.
class XGeneratorReader
{
public:
    XGeneratorReader() = default;
    XGeneratorReader(const XGeneratorReader &) = delete;
    XGeneratorReader &operator=(const XGeneratorReader &) = delete;
    virtual ~XGeneratorReader();

    // Reads one object of the older dialect (its "<type" word already
    // taken) up to "</Object" into a new element made by generator, the
    // kind's generator; null when the block makes none. Here: the block is
    // passed over.
    virtual XComponentPtr read(const XGenerator &generator, XReadContext &context, XTokenizer &tokenizer) const;

    // The reader of the kind typeName names; the one that passes the block
    // over for a kind without a reader of its own.
    static const XGeneratorReader &getReader(const QString &typeName);
};
