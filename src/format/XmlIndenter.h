#pragma once

#include <QString>

#include <optional>

// Lays out XML text again with two blanks of indentation per level. The text
// is a fragment: any number of top-level elements (the "define" element and
// the element a fragment writer puts out, say), read with namespace
// processing under the prefixes the format writes. Names, prefixes and the
// order of the attributes stay as they were; text between elements that is
// only blanks is replaced by the new layout.
class XmlIndenter
{
public:
    XmlIndenter() = delete;

    // The indented text; none when the text is not well-formed XML (then
    // *error holds the parser's message and line).
    static std::optional<QString> indent(const QString &fragment, QString *error = nullptr);
};
