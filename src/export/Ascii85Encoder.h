#pragma once

#include <QByteArray>

// The ASCII base-85 encoding of PostScript's ASCII85Decode filter: every
// four bytes become five characters from "!" to "u", four zero bytes "z",
// a last group of n bytes n + 1 characters, and "~>" ends the data. Lines
// are broken after LINE_LENGTH characters (PostScript asks for at most 255)
// and never start with "%".
class Ascii85Encoder
{
public:
    static constexpr int LINE_LENGTH = 76;

    // Appends the encoding to `text` as bytes are added.
    explicit Ascii85Encoder(QByteArray &text);

    void add(const char *data, qsizetype size);
    // Encodes the last group and appends "~>" and a line break.
    void finish();

private:
    void putGroup(quint32 group, int bytes);
    void put(const char *characters, int count);

    QByteArray &m_text;
    quint32 m_group = 0;
    int m_bytes = 0;
    int m_column = 0;
};
