/*
 * Keeps the guide positions and a path with one line per guide in step. Changes to the length, the
 * direction or a removal rebuild the path from the positions, while adding a guide only appends
 * its line. Constructors end with the same rebuild, so the path can be read at once.
 */
#include "page/GuideLineSet.h"

#include <algorithm>
#include <cstdlib>

GuideLineSet::GuideLineSet(int length, bool vertical)
    : m_length(length), m_vertical(vertical)
{
    rebuildOutline();
}

GuideLineSet::GuideLineSet(int count, const QList<int> &positions, bool vertical)
    : m_vertical(vertical)
{
    // A negative count gives an empty set, and a count of 60 with 55 positions takes the first 50.
    const qsizetype taken = std::clamp<qsizetype>(count, 0, std::min<qsizetype>(positions.size(), MAX_GUIDES));
    m_positions = positions.first(taken);
    rebuildOutline();
}

void GuideLineSet::setLength(int pageExtent)
{
    m_length = pageExtent - 1;
    rebuildOutline();
}

void GuideLineSet::setVertical(bool vertical)
{
    m_vertical = vertical;
    rebuildOutline();
}

bool GuideLineSet::isNear(int guide, int position)
{
    // Widened to 64 bits, since the difference of two far-apart ints would overflow.
    return std::abs(qint64(guide) - qint64(position)) <= 1;
}

std::optional<QRect> GuideLineSet::toggleGuideAt(int position)
{
    const auto found = std::find_if(m_positions.cbegin(), m_positions.cend(),
                                    [position](int guide) { return isNear(guide, position); });
    if (found != m_positions.cend()) {
        m_positions.erase(found);
        rebuildOutline();
    } else {
        // Checked only when adding, so a full set can still lose guides by toggling.
        if (m_positions.size() >= MAX_TOGGLED_GUIDES)
            return std::nullopt;
        m_positions.append(position);
        appendLine(m_outline, position);
    }
    // Centred on the given position, not on the guide: toggling at 100 removes a guide at 101, and
    // the strip from 96 to 104 still covers it.
    if (m_vertical)
        return QRect(position - 4, 0, 8, m_length);
    return QRect(0, position - 4, m_length, 8);
}

void GuideLineSet::removeGuidesNear(int position)
{
    if (m_positions.removeIf([position](int guide) { return isNear(guide, position); }) > 0)
        rebuildOutline();
}

void GuideLineSet::appendLine(GeneralPath &path, int position) const
{
    if (m_vertical) {
        path.moveTo(position, 0);
        path.lineTo(position, m_length);
    } else {
        path.moveTo(0, position);
        path.lineTo(m_length, position);
    }
}

void GuideLineSet::rebuildOutline()
{
    GeneralPath outline(GeneralPath::WIND_NON_ZERO);
    for (int position : std::as_const(m_positions))
        appendLine(outline, position);
    m_outline = std::move(outline);
}
