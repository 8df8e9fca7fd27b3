/*
 * Accumulates unsigned, so overflow wraps, then maps to signed.
 */
#include "util/TextHash.h"

#include <cstdint>

qint32 TextHash::hashCode(QStringView text)
{
    std::uint32_t h = 0;
    for (QChar c : text)
        h = 31u * h + c.unicode();
    // For 0xFFFFFFFF this is 0x7FFFFFFF - 0x7FFFFFFF - 1 = -1.
    return h <= 0x7FFFFFFFu ? static_cast<qint32>(h) : static_cast<qint32>(h - 0x80000000u) - 0x7FFFFFFF - 1;
}
