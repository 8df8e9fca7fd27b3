#pragma once

#include <QList>
#include <QRect>

// Walks down the line slots of a flow region: the rectangles that the lines
// of a text fill in order. It stands in one slot at a time with the offset of
// the current baseline below the slot's top; a new walker stands in the
// first slot at the start offset. A copy goes on from where the walker is.
//
// Slots come from documents: those without area are left out, and a list is
// taken up to MAX_SLOTS slots, so a walker may have no slot at all (isEmpty);
// then it answers 0 throughout and never moves.
class PathWalker
{
public:
    static constexpr qsizetype MAX_SLOTS = 10000;

    PathWalker(const QList<QRect> &lineSlots, float startOffset);

    bool isEmpty() const { return m_slots.isEmpty(); }
    const QList<QRect> &lineSlots() const { return m_slots; }
    qsizetype index() const { return m_index; }
    const QRect &current() const { return m_current; }
    double offset() const { return m_offset; }
    float startOffset() const { return m_startOffset; }

    // Where lines start and how wide they are: the current slot's x and
    // width.
    qreal lineStartX() const { return m_current.x(); }
    qreal lineWidth() const { return m_current.width(); }
    // The current baseline: the slot's y plus the offset.
    qreal baselineY() const { return m_current.y() + m_offset; }

    // Moves the baseline d further down. When it then lies at or past the
    // slot's height, a next slot exists and moving on is allowed, the walker
    // moves to the next slot: a slot that starts horizontally inside the
    // current one (its x from the current x up to before the current right
    // edge) goes on at the position reached, when that lies below its top,
    // and never above the start offset; any other slot starts at the start
    // offset.
    void advance(double d, bool mayMoveOn);

private:
    QList<QRect> m_slots;
    qsizetype m_index = 0;
    QRect m_current;
    double m_offset = 0.0;
    float m_startOffset = 0.0f;
};
