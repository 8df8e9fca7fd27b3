#pragma once

#include <QString>

#include <optional>

// A numeric character reference used as a symbol name, as in HTML and XML:
// "#x" and 1 to 6 hexadecimal digits (either case), or "#" and 1 to 7
// decimal digits. The code must lie in 1..U+10FFFF and not be a surrogate;
// a code above U+FFFF gives a surrogate pair.
class CharacterReference
{
public:
    CharacterReference() = delete;

    // Whether the name is written as a reference (starts with "#"), valid or not.
    static bool isReference(const QString &name) { return name.startsWith(u'#'); }
    // The character of a valid reference, none for anything else.
    static std::optional<QString> decode(const QString &name);
};
