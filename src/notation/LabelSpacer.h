#pragma once

#include "notation/SymbolShape.h"

// The invisible run after a list item's label that takes the item's text to
// its indent: what follows starts at the indent, or 5 past a label that
// reaches within 5 of it or beyond.
class LabelSpacer : public SymbolShape
{
public:
    static constexpr qreal LEAST_GAP = 5.0;

    // The label's runs, measured by the build.
    LabelSpacer(float indent, const TextRunList &enclosedRuns);

    bool wrapsContent() const override { return true; }
    bool isFilled() const override { return true; }
    bool paintsBackground() const override { return true; }
    bool isSpacer() const override { return true; }
    void draw(const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const override;
    void build(const RunRange &range) override;

    float getIndent() const { return m_indent; }
    const TextRunList &getEnclosedRuns() const { return m_enclosedRuns; }

private:
    const float m_indent;
    TextRunList m_enclosedRuns;
};
