#pragma once

#include <QByteArray>
#include <QStringView>

// Decodes Base64 text (RFC 4648, standard alphabet, "=" padding) as media
// embedded in documents carry it. Characters outside the alphabet (line
// breaks, blanks) are skipped; every four kept characters give up to three
// bytes, and a trailing group of fewer than four is dropped.
class Base64Decoder
{
public:
    Base64Decoder() = delete;

    static QByteArray decode(QStringView text);
};
