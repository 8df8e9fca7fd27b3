#pragma once

#include "util/GeneralPath.h"
#include "util/TextFont.h"

#include <QPainterPath>
#include <QStringList>

// The path that plain text follows: an outline in the text's coordinates and
// the fraction of its length where the text starts. Immutable.
class TextPathRecord
{
public:
    // The offset is clamped to 0..1 (NaN to 0).
    TextPathRecord(const GeneralPath &path, float startOffset);

    const GeneralPath &getPath() const { return m_path; }
    float getStartOffset() const { return m_startOffset; }
    // False for an empty outline, which text does not follow.
    bool hasPath() const { return !m_path.isEmpty(); }

    // The lines joined by one blank, set along the path: each glyph's advance
    // midpoint lies on the path at start offset x length + the advance so far,
    // the glyph turned to the path's direction there; a glyph whose midpoint
    // falls off the path is left out. The glyph outlines fill non-zero.
    GeneralPath textAlongPath(const QStringList &lines, const TextFont &font) const;

private:
    GeneralPath m_path;
    // The path as Qt measures lengths along it.
    QPainterPath m_measured;
    float m_startOffset;
};
