#pragma once

#include <QString>

// Texts as XML 1.0 can hold them.
class XmlText
{
public:
    XmlText() = delete;

    // The text without the characters XML 1.0 does not allow: controls
    // other than tab, line feed and carriage return, U+FFFE, U+FFFF and
    // surrogates that are not part of a pair. A text that holds none is
    // answered as it is.
    static QString withoutForbidden(const QString &text);
    static bool isAllowed(char32_t code);
};
