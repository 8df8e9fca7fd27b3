#pragma once

// What the rounded-rectangle panel writes into its tool: the width and the
// height of the corner arcs (twice the radii).
class CornerArcSetter
{
public:
    virtual ~CornerArcSetter() = default;

    virtual void setArcWidth(float width) = 0;
    virtual void setArcHeight(float height) = 0;

protected:
    CornerArcSetter() = default;
    CornerArcSetter(const CornerArcSetter &) = default;
    CornerArcSetter &operator=(const CornerArcSetter &) = default;
};
