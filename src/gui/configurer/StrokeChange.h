#pragma once

#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"

#include <QList>

#include <optional>

// The new strokes of the style editor's line edits. Strokes are shared
// between elements and never changed: each edit makes a new stroke from
// the record of the old one with one value changed.
class StrokeChange
{
public:
    StrokeChange() = delete;

    // The record of the stroke's values; a classic stroke of width 1.0 for
    // none.
    static BasicStrokeParam paramOf(const GenericStrokePtr &stroke);
    // The stroke with another width, everything else kept. Throws
    // StellarcException for a width the stroke refuses.
    static GenericStrokePtr withWidth(const GenericStrokePtr &stroke, float width);
    // The stroke with another dash pattern (none: solid); width, cap, join,
    // miter limit and dash phase kept.
    static GenericStrokePtr withDashArray(const GenericStrokePtr &stroke, const std::optional<QList<float>> &dashes);
};
