#pragma once

#include "notation/SymbolShape.h"

// A stroked outline around content (BoxFrame, CircleFrame), as tall as the
// content's bounds, its stroke straddling them; content taller than wide
// is centred in a frame as wide as tall. The frame's font is grown so that
// the line it stands in leaves room for the frame.
class ContentFrame : public SymbolShape
{
public:
    bool wrapsContent() const override { return true; }
    bool isFilled() const override { return false; }
    bool paintsBackground() const override { return false; }
    // The font (its own, else the given one) derived to cover content of
    // the ascent; the stroke from the derived size.
    void setUpFont(const TextFont &font, qreal contentAscent);
    void build(const RunRange &range) override;

    const TextRunList &getEnclosedRuns() const { return m_enclosedRuns; }

protected:
    explicit ContentFrame(const TextRunList &enclosedRuns);

    // The outline around the content's bounds (in the frame's coordinates)
    // and how far the content moves right inside it.
    virtual GeneralPath framePath(const QRectF &content, qreal &contentShift) const = 0;

private:
    TextRunList m_enclosedRuns;
};
