#pragma once

class XReadContext;
class XTokenizer;

// Reads one definitions section of the older dialect ("<Define" already
// taken) up to "</Define": paints, colours, line styles, markers and
// filters, each entered in the context under its name.
class DefinitionGenerator
{
public:
    DefinitionGenerator() = delete;

    static void read(XReadContext &context, XTokenizer &tokenizer);

private:
    static void readPaint(XReadContext &context, XTokenizer &tokenizer);
    static void readLineStyle(XReadContext &context, XTokenizer &tokenizer);
    static void readMarker(XReadContext &context, XTokenizer &tokenizer);
    static void readFilter(XReadContext &context, XTokenizer &tokenizer, const QString &endTag);
};
