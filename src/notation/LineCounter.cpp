/*
 * Counts lines up to a fixed cap.
 */
#include "notation/LineCounter.h"

#include <QtGlobal>

#include <algorithm>

void LineCounter::add(int lines)
{
    // room() never falls below 0, so the clamp's bounds stay in order.
    m_line += std::clamp(lines, 0, room());
}

void LineCounter::warnFull()
{
    if (m_warned)
        return;
    m_warned = true;
    qWarning("Notation text breaks into more than %d lines; the rest is shown on the last line.", MAX_LINES);
}
