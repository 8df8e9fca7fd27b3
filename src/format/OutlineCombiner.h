#pragma once

#include "format/SubOutline.h"
#include "util/GeneralPath.h"

#include <QList>

#include <optional>

// Builds a compound outline: the area of the base outline, if any, then each
// sub-outline in order, united, subtracted, intersected, joined by exclusive
// or, or appended as a further sub-path with the area taken under the
// non-zero rule. The result is an area read even-odd (its holes run the
// way its outer contours do).
class OutlineCombiner
{
public:
    OutlineCombiner() = delete;

    static GeneralPath combine(const std::optional<GeneralPath> &base, const QList<SubOutline> &records);
};
