#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QString>

class XReadContext;
class XTokenizer;

// Reads the object blocks of the older dialect: an "<Object" block through
// the generator its "<type" names and that kind's XGeneratorReader (closed
// tables: an unknown type is a warning and the block is passed over), and
// the tag loop every object reader shares.
class XObjectReader
{
public:
    XObjectReader() = delete;

    // One "<Object" block (the tag already taken); null when it has no type,
    // an unknown type or makes nothing.
    static XComponentPtr readObject(XReadContext &context, XTokenizer &tokenizer);
    // One "<Group" block (the tag already taken).
    static XComponentPtr readGroup(XReadContext &context, XTokenizer &tokenizer);
    // The token cut before its first "</" when that comes after the first
    // character ("Text</type" gives "Text").
    static QString stripClosing(const QString &token);
    // True when the tag ends an object block ("</Object" or the end).
    static bool endsObject(const QString &tag);
};
