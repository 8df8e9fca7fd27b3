#pragma once

#include <QString>

// Texts that the exported documents put between the quotes of a string in
// their scripts (file names, ids, page texts). Escaped, such a text is read
// back by the script as it stands and can never end the string, the
// statement or the script element it stands in.
class ScriptString
{
public:
    ScriptString() = delete;

    // text as the content of a script string in single or double quotes:
    // "\" "'" and '"' behind a backslash; line feed, carriage return, the
    // other control characters and the line and paragraph separators
    // (U+2028, U+2029) as escapes ("\n", "\r", "\u0009"); "</" as "<\/",
    // so that the text cannot close a script element. Everything else
    // stays as it is (XML escaping is the serialiser's).
    static QString escape(const QString &text);
};
