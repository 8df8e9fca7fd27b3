#include "export/Ascii85Encoder.h"

Ascii85Encoder::Ascii85Encoder(QByteArray &text) : m_text(text)
{
}

void Ascii85Encoder::add(const char *data, qsizetype size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    qsizetype i = 0;
    // Whole groups straight from the data while no bytes wait.
    if (m_bytes == 0) {
        for (; i + 4 <= size; i += 4) {
            const quint32 group = (quint32(bytes[i]) << 24) | (quint32(bytes[i + 1]) << 16)
                                  | (quint32(bytes[i + 2]) << 8) | quint32(bytes[i + 3]);
            putGroup(group, 4);
        }
    }
    for (; i < size; ++i) {
        m_group = (m_group << 8) | bytes[i];
        if (++m_bytes == 4) {
            putGroup(m_group, 4);
            m_group = 0;
            m_bytes = 0;
        }
    }
}

void Ascii85Encoder::finish()
{
    if (m_bytes > 0) {
        // The group is padded with zeros and cut to bytes + 1 characters,
        // never abbreviated to "z".
        putGroup(m_group << (8 * (4 - m_bytes)), m_bytes);
        m_group = 0;
        m_bytes = 0;
    }
    if (m_column + 2 > LINE_LENGTH)
        m_text.append('\n');
    m_text.append("~>\n");
    m_column = 0;
}

void Ascii85Encoder::putGroup(quint32 group, int bytes)
{
    if (bytes == 4 && group == 0) {
        put("z", 1);
        return;
    }
    char characters[5];
    for (int i = 4; i >= 0; --i) {
        characters[i] = char('!' + group % 85);
        group /= 85;
    }
    put(characters, bytes + 1);
}

void Ascii85Encoder::put(const char *characters, int count)
{
    for (int i = 0; i < count; ++i) {
        if (m_column == LINE_LENGTH) {
            m_text.append('\n');
            m_column = 0;
        }
        // A line of data never starts with "%", which readers of the
        // document structure would take for a comment.
        if (m_column == 0 && characters[i] == '%') {
            m_text.append(' ');
            ++m_column;
        }
        m_text.append(characters[i]);
        ++m_column;
    }
}
