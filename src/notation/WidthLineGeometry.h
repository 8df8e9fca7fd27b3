#pragma once

#include "notation/LineGeometry.h"

// The lines of a text element without a flow region: from x 0, the first
// baseline at y 0, each line d below the one before, wrapping at a width
// when one above 0 is given.
class WidthLineGeometry : public LineGeometry
{
public:
    WidthLineGeometry(bool wrap, qreal width);

    qreal lineStartX() const override { return 0.0; }
    bool wraps() const override { return m_wraps; }
    qreal lineRight() const override { return m_width; }
    qreal firstBaseline() const override { return 0.0; }
    void lowerLine(qreal d) override;
    qreal nextLine(qreal baseline, qreal d) override;

private:
    bool m_wraps;
    qreal m_width;
};
