#pragma once

#include <QString>

class ReadContext;

// The "xml-stylesheet" processing instruction: the style sheet its href
// names is read into the document's CSS rules. Only a double-quoted href
// counts; it is resolved against the document base to a local file (network
// names and relative names without a base are ignored, and nothing is ever
// fetched). Only an existing regular file within the read's style-sheet
// limit is read; anything else is ignored.
class StyleSheetInstruction
{
public:
    StyleSheetInstruction() = delete;

    // Reads the style sheet the instruction text names, if it can.
    static void apply(ReadContext &context, const QString &instructionText);

    // The text between the first double quote after the first "href" and
    // the next one, or a null text.
    static QString hrefOf(const QString &instructionText);
    // The local file href names, against base; empty when there is none.
    static QString localFile(const QString &href, const QString &base);
    // Decodes a style-sheet file by its first two bytes: EF BB UTF-8,
    // FE FF UTF-16 big-endian, FF FE UTF-16 little-endian, else UTF-8.
    static QString decode(const QByteArray &bytes);
};
