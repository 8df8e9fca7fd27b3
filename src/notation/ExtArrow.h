#pragma once

#include "notation/SymbolShape.h"

// The arrow, or plain line, of "\xrarrow{...}" and its kin: it grows to fit
// the label over it and the label under it (script-sized runs that stand in
// the run list before it), and to at least minLength plus the ascent of its
// font. The build centres the narrower label on the wider one, keeps half
// that ascent free at either end and draws the line with open heads; then
// it lets the labels go.
class ExtArrow : public SymbolShape
{
public:
    static constexpr int RIGHT = 0;
    static constexpr int LEFT = 1;
    static constexpr int BOTH = 2;

    // Either label may be empty.
    ExtArrow(bool hasHeads, int arrowKind, const TextRunList &underRuns, const TextRunList &overRuns);

    bool wrapsContent() const override { return true; }
    bool isFilled() const override { return false; }
    bool paintsBackground() const override { return true; }
    void build(const RunRange &range) override;

    // The line from (0, y) to (length, y) with the open heads of the kind
    // (arms of head along each axis) when hasHeads.
    static GeneralPath arrowPath(qreal length, qreal y, qreal head, int arrowKind, bool hasHeads);

    bool hasHeads() const { return m_hasHeads; }
    int getArrowKind() const { return m_arrowKind; }
    float getMinLength() const { return m_minLength; }
    // Below 0 counts as 0.
    void setMinLength(float length);
    const TextRunList &getOverRuns() const { return m_overRuns; }
    const TextRunList &getUnderRuns() const { return m_underRuns; }

private:
    const bool m_hasHeads;
    const int m_arrowKind;
    TextRunList m_underRuns;
    TextRunList m_overRuns;
    float m_minLength = 0.0f;
};
