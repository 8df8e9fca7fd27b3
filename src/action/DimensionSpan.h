#pragma once

#include "util/GeneralPath.h"

// The layout of a horizontal or vertical dimension along its axis, in
// coordinates relative to the first measured point: where the pointer stands
// against the measured span, the two pieces of the dimension line and the
// stretch of the axis the label takes.
//
// Between the measured points the line runs from each extension line to the
// label (leaving a gap under a label that sits on the line). Beyond one of
// them it runs from the near extension line out to the pointer, and a tail
// continues beyond the far one. A pointer on a measured point counts as
// beyond it; with both points on one spot the pointer is beyond the first
// unless it lies past it in the positive direction.
class DimensionSpan
{
public:
    enum class Place { Between, BeyondFirst, BeyondSecond };

    // pointer: the pointer along the axis; length: the second point along
    // the axis; labelLength: the stretch the label takes along the axis;
    // gapInLine: the label sits on the line, which leaves room for it
    // between the points; tail: the tail's length.
    DimensionSpan(double pointer, double length, double labelLength, bool gapInLine, int tail);

    Place place() const { return m_place; }
    // The first piece runs from 0 to firstEnd, the last from lastStart to
    // the length.
    double firstEnd() const { return m_firstEnd; }
    double lastStart() const { return m_lastStart; }
    // The label's stretch along the axis: at the pointer's side away from
    // the span for a label on the line beyond the points, towards the span
    // for a label beside the line there; before the pointer between them.
    double labelStart() const { return m_labelStart; }
    double labelEnd() const { return m_labelStart + m_labelLength; }
    // The far end of an extension line from a measured point at `point`
    // across the axis, running to the pointer at `pointer` across the axis
    // and `overshoot` beyond it, relative to the first point's `origin`.
    static double extensionEnd(double pointer, double point, double origin, int overshoot);

    // The line in this order: the first piece at `across`; the extension
    // line from the first point to firstExtension; the one from the second
    // point (at secondAcross) to secondExtension; the last piece. Points are
    // (along, across), exchanged into (across, along) when `vertical`.
    GeneralPath path(double across, double secondAcross, double firstExtension, double secondExtension,
                     bool vertical) const;

private:
    double m_length;
    double m_firstEnd = 0.0;
    double m_lastStart = 0.0;
    double m_labelStart = 0.0;
    double m_labelLength;
    Place m_place = Place::Between;
};
