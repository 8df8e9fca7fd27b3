#pragma once

#include "action/DrawAction.h"
#include "paint/PaintAgent.h"

// The base of the tools that put a paint onto the page: the paint they apply
// and the opacity that goes with it, both set by their option panel. The
// paint is shared with the elements it is given to (paints are immutable);
// null means no paint.
class AbstractPaintAction : public DrawAction
{
    Q_OBJECT

public:
    // The paint a paint tool starts with, before its panel gives it one.
    static QColor initialColor();

    virtual void setAlpha(float alpha);
    virtual void setPaintAgent(const PaintAgentPtr &paint);
    float getAlpha() const { return alpha; }
    const PaintAgentPtr &getPaintAgent() const { return paint; }

protected:
    AbstractPaintAction();

    PaintAgentPtr paint;
    float alpha = 1.0f;
};
