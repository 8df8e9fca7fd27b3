/*
 * Keeps the slots that have an area and moves a baseline down through them, by one slot a call at
 * most.
 */
#include "notation/PathWalker.h"

#include <algorithm>

PathWalker::PathWalker(const QList<QRect> &lineSlots, float startOffset)
    : m_offset(startOffset)
    , m_startOffset(startOffset)
{
    for (const QRect &slot : lineSlots) {
        if (m_slots.size() == MAX_SLOTS)
            break;
        if (!slot.isEmpty())
            m_slots.append(slot);
    }
    if (!m_slots.isEmpty())
        m_current = m_slots.first();
}

void PathWalker::advance(double d, bool mayMoveOn)
{
    m_offset += d;
    if (!(m_offset >= m_current.height()) || !mayMoveOn || m_index + 1 >= m_slots.size())
        return;
    const QRect &next = m_slots.at(m_index + 1);
    const double reached = m_current.y() + m_offset;
    // Widened because x plus width can exceed an int.
    const qint64 right = qint64(m_current.x()) + m_current.width();
    const bool below = m_current.x() <= next.x() && next.x() < right && reached > next.y();
    // With a start offset of 12 and position 105 reached, a next slot at y 90 gives 15 and keeps
    // the baseline at 105; one at y 100 gives 12 rather than 5.
    m_offset = below ? std::max(reached - next.y(), double(m_startOffset)) : double(m_startOffset);
    ++m_index;
    m_current = next;
}
