#pragma once

#include "notation/SymbolShape.h"

// The arrow, or plain line, over or under its content ("\orarrow{...}",
// "\ubline{...}" and their kin), as wide as the content: over it at the
// top of its ascent, under it at its descent. Its font is grown so that the
// line it stands in leaves room for it.
class OverArrow : public SymbolShape
{
public:
    OverArrow(bool isOver, bool hasHeads, int arrowKind, const TextRunList &enclosedRuns);

    bool wrapsContent() const override { return true; }
    bool isFilled() const override { return false; }
    bool paintsBackground() const override { return true; }
    // The font derived to cover content of the ascent (in its font, else
    // the given one), the heads sized from it and the stroke from the
    // derived size.
    void setUpFont(const TextFont &font, qreal contentAscent);
    void build(const RunRange &range) override;

    bool isOver() const { return m_isOver; }
    bool hasHeads() const { return m_hasHeads; }
    int getArrowKind() const { return m_arrowKind; }
    qreal getHeadSize() const { return m_headSize; }
    const TextRunList &getEnclosedRuns() const { return m_enclosedRuns; }

private:
    const bool m_isOver;
    const bool m_hasHeads;
    const int m_arrowKind;
    TextRunList m_enclosedRuns;
    qreal m_headSize = 3.0;
};
