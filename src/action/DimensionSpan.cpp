#include "action/DimensionSpan.h"

#include <QPointF>

DimensionSpan::DimensionSpan(double pointer, double length, double labelLength, bool gapInLine, int tail)
    : m_length(length), m_labelLength(labelLength)
{
    // The direction from the first point to the second; with both on one
    // spot the tail runs in the positive direction.
    const double towards = length < 0.0 ? -1.0 : 1.0;
    const double along = towards * pointer;
    // The side of the pointer away from the span, +1 in the positive
    // direction.
    double outwards = 0.0;
    if (along <= 0.0) {
        m_place = Place::BeyondFirst;
        m_firstEnd = pointer;
        m_lastStart = length + towards * tail;
        outwards = -towards;
    } else if (along >= towards * length) {
        m_place = Place::BeyondSecond;
        m_firstEnd = -towards * tail;
        m_lastStart = pointer;
        outwards = towards;
    } else {
        m_place = Place::Between;
        m_labelStart = pointer - labelLength;
        const double gap = gapInLine ? labelLength : 0.0;
        // Each piece stops where the label begins on its side.
        m_firstEnd = towards > 0.0 ? pointer - gap : pointer;
        m_lastStart = towards > 0.0 ? pointer : pointer - gap;
        return;
    }
    // On the line the label continues it beyond the pointer; beside the line
    // it stands over the line's end.
    const bool afterPointer = gapInLine ? outwards > 0.0 : outwards < 0.0;
    m_labelStart = afterPointer ? pointer : pointer - labelLength;
}

double DimensionSpan::extensionEnd(double pointer, double point, double origin, int overshoot)
{
    return (pointer < point ? pointer - overshoot : pointer + overshoot) - origin;
}

GeneralPath DimensionSpan::path(double across, double secondAcross, double firstExtension,
                                double secondExtension, bool vertical) const
{
    const auto at = [vertical](double along, double off) {
        return vertical ? QPointF(off, along) : QPointF(along, off);
    };
    GeneralPath result;
    result.moveTo(at(0.0, across));
    result.lineTo(at(m_firstEnd, across));
    result.moveTo(at(0.0, 0.0));
    result.lineTo(at(0.0, firstExtension));
    result.moveTo(at(m_length, secondAcross));
    result.lineTo(at(m_length, secondExtension));
    result.moveTo(at(m_lastStart, across));
    result.lineTo(at(m_length, across));
    return result;
}
