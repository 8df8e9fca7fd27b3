/*
 * Turns Base64 text into bytes in one pass. A reverse table built at compile time gives the 6-bit
 * value of a character, decode gathers the kept characters in fours, and decodeGroup appends the
 * bytes of each full group. Groups are independent, so decoding goes on after a padded one.
 */
#include "util/Base64Decoder.h"

#include <array>

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr quint8 notInAlphabet = 127;

constexpr std::array<quint8, 128> makeReverseTable()
{
    std::array<quint8, 128> table{};
    for (auto &entry : table)
        entry = notInAlphabet;
    for (quint8 i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = i;
    return table;
}

constexpr std::array<quint8, 128> reverseTable = makeReverseTable();

bool isKept(char16_t c)
{
    // The range test comes first because it keeps the index inside the 128 entries.
    return c == u'=' || (c < 128 && reverseTable[c] != notInAlphabet);
}

// One group of four kept characters. "=" in the third place leaves one byte,
// in the fourth two; a group padded in its first two places carries no byte.
void decodeGroup(const char16_t (&group)[4], QByteArray &out)
{
    if (group[0] == u'=' || group[1] == u'=')
        return;
    const unsigned v0 = reverseTable[group[0]];
    const unsigned v1 = reverseTable[group[1]];
    // For "TWFu" the values are 19, 22, 5 and 46: 76 | 1 gives 77, 'M'. Below, the masks cut bits
    // already used: 353 becomes 97, 'a', and 366 becomes 110, 'n'.
    out.append(char((v0 << 2 | v1 >> 4) & 0xFF));
    if (group[2] == u'=')
        return;
    const unsigned v2 = reverseTable[group[2]];
    out.append(char((v1 << 4 | v2 >> 2) & 0xFF));
    if (group[3] == u'=')
        return;
    const unsigned v3 = reverseTable[group[3]];
    out.append(char((v2 << 6 | v3) & 0xFF));
}

} // namespace

QByteArray Base64Decoder::decode(QStringView text)
{
    QByteArray out;
    out.reserve(text.size() / 4 * 3 + 3);
    char16_t group[4] = {};
    int kept = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!isKept(u))
            continue;
        group[kept++] = u;
        if (kept == 4) {
            decodeGroup(group, out);
            kept = 0;
        }
    }
    out.squeeze();
    return out;
}
