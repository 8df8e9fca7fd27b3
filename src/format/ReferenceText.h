#pragma once

#include <QString>

// References by id as the format writes them: "url(#" id ")".
class ReferenceText
{
public:
    ReferenceText() = delete;

    static QString format(const QString &id);
    // The id of a reference: for a text that starts with "url(#", the text
    // after that prefix without its last character; a null text otherwise.
    static QString idOf(const QString &text);
};
