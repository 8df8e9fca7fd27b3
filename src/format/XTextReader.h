#pragma once

#include "xcomponent/XComponentPtr.h"

class XGenerator;
class XReadContext;
class XTokenizer;

// Reads a text or text-art object of the older dialect: the shared object
// tags and the text's own ("<font", "<content", "<lineSpacingF",
// "<textPath", "<verticalWriting/", "<fromRightToLeft/", "<parserEnabled/").
class XTextReader
{
public:
    XTextReader() = delete;

    // The element made by generator (an XText or a kind of it) with what the
    // block says; the content is set last.
    static XComponentPtr read(const XGenerator &generator, XReadContext &context, XTokenizer &tokenizer);
};
