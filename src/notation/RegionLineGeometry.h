#pragma once

#include "notation/LineGeometry.h"
#include "notation/PathWalker.h"

// The lines of a flow region: each starts at the x of the slot it falls in
// and wraps at that slot's right edge; the walker follows the baseline down
// the slots, moving on to the next slot at a line step and staying in its
// slot when a line is raised.
class RegionLineGeometry : public LineGeometry
{
public:
    explicit RegionLineGeometry(const PathWalker &walker);

    qreal lineStartX() const override { return m_walker.lineStartX(); }
    bool wraps() const override { return true; }
    qreal lineRight() const override { return m_walker.lineStartX() + m_walker.lineWidth(); }
    qreal firstBaseline() const override { return m_firstBaseline; }
    void lowerLine(qreal d) override;
    qreal nextLine(qreal baseline, qreal d) override;

private:
    PathWalker m_walker;
    qreal m_firstBaseline;
};
