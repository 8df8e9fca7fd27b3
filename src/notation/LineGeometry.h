#pragma once

#include <QtGlobal>

// Where the line layout puts its lines: the x at which lines start, the edge
// at which they wrap, the first baseline and the step from one line to the
// next. The text element's own lines start at x 0 below each other; the
// lines of a flow region follow its slots.
class LineGeometry
{
public:
    virtual ~LineGeometry() = default;

    // The x at which the current line starts (a run's indent is added).
    virtual qreal lineStartX() const = 0;
    // Whether lines wrap, and the right edge at which the current line does.
    virtual bool wraps() const = 0;
    virtual qreal lineRight() const = 0;
    virtual qreal firstBaseline() const = 0;
    // The current line moves down by d where it stands (a tall run raised
    // it).
    virtual void lowerLine(qreal d) = 0;
    // Steps on to the next line, d below the line whose baseline is given;
    // answers the next line's baseline.
    virtual qreal nextLine(qreal baseline, qreal d) = 0;

protected:
    LineGeometry() = default;
};
