#pragma once

#include "format/ReadValue.h"

#include <QColor>
#include <QList>

// The colours and fractions of the stops a gradient element collected.
// A stop without an offset takes the next value of a running fraction r,
// which starts at -1 / (n - 1) for n stops; at stop i (from 0) it becomes
// r + (1 - r) / (n - i). So stops without offsets spread evenly from 0 to 1
// over what the given offsets leave, and a given offset does not move r.
// Given offsets are clamped to 0..1. Entries of the list that are not
// stops are passed over.
class GradientStopList
{
public:
    // The stops of list (the maps the "stop" handler gave).
    static GradientStopList fromStops(const ValueListPtr &list);

    qsizetype size() const { return m_colors.size(); }
    const QList<QColor> &colors() const { return m_colors; }
    const QList<float> &fractions() const { return m_fractions; }

private:
    QList<QColor> m_colors;
    QList<float> m_fractions;
};
