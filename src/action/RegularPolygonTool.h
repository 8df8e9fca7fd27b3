#pragma once

#include "action/ActionToDrawNew.h"

#include <QString>

// The regular polygon, star and spiral tool: a shape of one of seven styles
// (RegularShapeBuilder) centred on the press point, whose outer radius is
// the distance to the pointer and whose tilt follows the pointer (or stays
// at the fixed angle). The inner radius is the outer one x
// (1 - innerFraction). With the recursive tracer on, each accepted step
// adds a copy whose radius grows by the tracer's spacing from minRadius and
// whose tilt turns by the tracer's angle from the fixed angle.
class RegularPolygonTool : public ActionToDrawNew
{
    Q_OBJECT

public:
    static constexpr int MIN_SIDES = 2;

    static QString key();

    RegularPolygonTool() = default;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

    // Fewer than MIN_SIDES are stored as MIN_SIDES.
    void setSides(int n);
    // 0 to 6, RegularShapeBuilder's styles.
    void setStyle(int style) { this->style = style; }
    void setInnerFraction(float fraction) { innerFraction = fraction; }
    void setMinRadius(float radius) { minRadius = radius; }
    // Radians.
    void setFixedAngle(float radians) { fixedAngle = radians; }
    void setSpiralRevolutions(int revolutions) { spiralRevolutions = revolutions; }
    void setSpiralStart(float fraction) { spiralStart = fraction; }
    void setFollowMouse(bool on) { followMouse = on; }
    int getSides() const { return sides; }
    int getStyle() const { return style; }
    float getInnerFraction() const { return innerFraction; }
    float getMinRadius() const { return minRadius; }
    float getFixedAngle() const { return fixedAngle; }
    int getSpiralRevolutions() const { return spiralRevolutions; }
    float getSpiralStart() const { return spiralStart; }
    bool isFollowMouse() const { return followMouse; }

protected:
    ActionEditor *createEditor() override;
    std::optional<DragStep> buildDragStep(int dx, int dy) override;

private:
    int sides = 5;
    int style = 0;
    float innerFraction = 0.7f;
    float minRadius = 10.0f;
    float fixedAngle = 0.0f;
    int spiralRevolutions = 2;
    float spiralStart = 0.0f;
    bool followMouse = true;
};
