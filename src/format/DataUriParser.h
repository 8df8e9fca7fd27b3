#pragma once

#include "format/AttributeParser.h"

// Embedded data ("data:image/png;base64,...", also with an empty media type,
// "data:;base64,..."): the payload is decoded and
// written to a new file whose path is the value (a text). The file is named
// "Tmp", a letter, six random characters, "." and the extension taken from
// the media type (letters, digits, "+" and "-" only, else "bin"); it is
// created exclusively, readable by the owner only, and removed when the
// program ends.
class DataUriParser : public AttributeParser
{
public:
    // The path of a file in the program's private temporary folder; nothing
    // (with a warning) when the text is no data URI or the file cannot be
    // written; nothing for an empty text.
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // As parse, with the file in folder (which must exist).
    static ReadValue parseIntoFolder(const QString &folder, const QString &text, ReadContext &context);
    // The path of the new file, or a null text with a reason.
    static QString writeIntoFolder(const QString &folder, const QString &text, QString *reason);
    // The extension for a media type: the text after its last "/", when it
    // is a non-empty run of letters, digits, "+" and "-"; else "bin".
    static QString extensionFor(const QString &mediaType);
};
