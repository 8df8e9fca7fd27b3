#pragma once

#include "util/GeneralPath.h"

#include <QList>
#include <QRect>

#include <memory>
#include <optional>

// The guides of one direction on a page: up to 50 integer positions, vertical
// lines at x = position or horizontal lines at y = position, each running
// from 0 to `length`, and the outline that holds one line per guide.
//
// A page owns two sets (vertical and horizontal) through std::shared_ptr; a
// cloned page shares them with its source, so a guide added on one shows on
// the other.
class GuideLineSet
{
public:
    // Positions a stored set may hold; a click adds at most one fewer.
    static constexpr int MAX_GUIDES = 50;
    static constexpr int MAX_TOGGLED_GUIDES = 49;
    // The length of a set made without one, until its page sets it.
    static constexpr int DEFAULT_LENGTH = 300;

    // An empty set whose lines run `length` units.
    GuideLineSet(int length, bool vertical);
    // A set of the first min(count, positions size, 50) stored positions.
    GuideLineSet(int count, const QList<int> &positions, bool vertical);

    GuideLineSet(const GuideLineSet &) = delete;
    GuideLineSet &operator=(const GuideLineSet &) = delete;

    int getLength() const { return m_length; }
    // Stores pageExtent - 1 and rebuilds the outline.
    void setLength(int pageExtent);

    bool isVertical() const { return m_vertical; }
    // Rebuilds the outline for the new orientation.
    void setVertical(bool vertical);

    bool hasGuides() const { return !m_positions.isEmpty(); }
    int getCount() const { return int(m_positions.size()); }
    // A copy of the positions in use.
    QList<int> getPositions() const { return m_positions; }
    // One line per guide, non-zero winding.
    const GeneralPath &getOutline() const { return m_outline; }

    // Removes the first guide within 1 of `position`, or else adds one there
    // while fewer than 49 are set. Answers the rectangle to repaint (8 units
    // across the guide, `length` along it), or none when nothing changed.
    std::optional<QRect> toggleGuideAt(int position);
    // Removes every guide within 1 of `position`.
    void removeGuidesNear(int position);

private:
    static bool isNear(int guide, int position);
    void appendLine(GeneralPath &path, int position) const;
    void rebuildOutline();

    int m_length = DEFAULT_LENGTH;
    QList<int> m_positions;
    bool m_vertical = true;
    GeneralPath m_outline{GeneralPath::WIND_NON_ZERO};
};

using GuideLineSetPtr = std::shared_ptr<GuideLineSet>;
