#pragma once

#include "notation/ContentFrame.h"

// The rectangle of "\boxed{...}": the content's bounds widened by a pad on
// either side (0.08 of the frame font's size), or the square of the
// content's height around content taller than wide.
class BoxFrame : public ContentFrame
{
public:
    static constexpr qreal PAD = 0.08;
    static constexpr qreal PAD_WITHOUT_FONT = 1.5;

    explicit BoxFrame(const TextRunList &enclosedRuns);

protected:
    GeneralPath framePath(const QRectF &content, qreal &contentShift) const override;
};
