#pragma once

#include "notation/ContentFrame.h"

// The ellipse of "\circled{...}": the one inscribed in the content's
// bounds, or the circle of the content's height around content taller than
// wide.
class CircleFrame : public ContentFrame
{
public:
    explicit CircleFrame(const TextRunList &enclosedRuns);

protected:
    GeneralPath framePath(const QRectF &content, qreal &contentShift) const override;
};
